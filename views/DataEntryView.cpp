#include "views/DataEntryView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include <QMessageBox>
#include <QString>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/DrawingSave.h"
#include "app/ViewId.h"
#include "store/DrawStore.h"
#include "views/EntryGrid.h"
#include "views/ViewParts.h"
#include "window/Keys.h"
#include "window/Palette.h"
#include "window/Primitives.h"
#include "window/WindowFrame.h"

namespace {

constexpr int ThisViewState = ViewId::DataEntry;
constexpr int SlotCount = 5;

constexpr ButtonLayout ButtonTable[] = {
    {Command::SaveEntry, "Save New Data and Exit", 353, 140, 279, 80},
    {Command::ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80},
};

struct FixedText {
  int x, y;
  std::string_view text;
  int count;
};

constexpr FixedText NoteTexts[] = {
    {373, 260, "Use  Left Mouse Button  to  Select  or", 38},
    {373, 280, "Deselect  Numbers.    Unwanted  Old", 35},
    {373, 300, "Numbers Should be First Deselected.", 35},
    {41, 7, "Enter New Data for:", 19},
};

constexpr FixedText ValidLine{54, 114, "    Data is VALID and CAN be Saved   ", 37};
constexpr FixedText InvalidLine{57, 114, "Data is INVALID and CAN'T be Saved", 34};

// Presses inside this rectangle (exclusive bounds) are applied at once.
constexpr int GridLeft = 73, GridRight = 300, GridTop = 142, GridBottom = 411;
// A repaint never acts as a click: x 1000 lies outside every column.
constexpr std::int16_t NoClickX = 1000;
// Another game's "Bonus" over its bonus slots.
constexpr int BonusLabelY = 49;

// Number n sits in column (n - 1) div 7 and row (n - 1) mod 7.
constexpr int Column(int n) {
  return (n - 1) / 7;
}
constexpr int Row(int n) {
  return (n - 1) % 7;
}

void DrawSelection(DeviceContext& dc, int n, Color color) {
  const int x = 41 * Column(n), y = 39 * Row(n);
  DrawFrame(dc, x + 80, y + 146, x + 106, y + 172, 4, color);
}

// The number the press hits, 0 for none. The quotients truncate towards zero.
int HitNumber(int x, int y) {
  const int c = (x - 74) / 41;
  const int r = (y - 140) / 39;
  if (c < 0 || c > 4 || r < 0 || r > 6 || 7 * c + r >= 30) return 0;
  return 7 * c + r + 1;
}

std::string SlotText(int value) {
  return (value >= 10 ? " " : "  ") + std::to_string(value) + " ";
}

bool AllFilled(const Draw& entry) {
  const auto numbers = entry.Numbers();
  return std::none_of(numbers.begin(), numbers.end(), [](std::uint8_t v) { return v == 0; });
}

const Game& GameOfView(const AppState& state) {
  return GameOf(state.History);
}

// The grid of another game than the default one: a number's frame and text,
// and its selection, red for a drawn number and for a bonus of an own pool,
// blue for a bonus chosen from the main pool.
void DrawGameSelection(DeviceContext& dc, const EntryGrid& grid, EntryGrid::Pool pool, int n,
                       Color color) {
  const Point cell = grid.CellOf(pool, n);
  const Rect& r = grid.shape.selection;
  DrawFrame(dc, cell.x + r.left, cell.y + r.top, cell.x + r.right, cell.y + r.bottom,
            grid.shape.selectionPen, color);
}

void PaintGameCell(DeviceContext& dc, const EntryGrid& grid, EntryGrid::Pool pool, int n) {
  const Point cell = grid.CellOf(pool, n);
  const Rect& f = grid.shape.frame;
  DrawFrame(dc, cell.x + f.left, cell.y + f.top, cell.x + f.right, cell.y + f.bottom,
            grid.shape.framePen, Palette::DarkBlue);
  dc.TextOut(cell.x + grid.shape.text.x, cell.y + grid.shape.text.y, FormatNumber(n, 2), 2);
}

// A click on a number of the main pool takes it out of whichever slot holds it,
// or puts it in the first free slot of the drawn numbers and, once they are
// full, of a bonus drawn from the same pool.
void ApplyGameClick(DeviceContext& dc, const Game& game, const EntryGrid& grid, Draw& entry,
                    const EntryGrid::Hit& hit) {
  const std::span<std::uint8_t> numbers(entry.numbers.data(), entry.count);
  const std::span<std::uint8_t> bonus(entry.bonus.data(), entry.bonusCount);
  const bool samePool = game.bonusOf == 0;
  const auto take = [&](std::span<std::uint8_t> places, EntryGrid::Pool pool) {
    const auto found = std::find(places.begin(), places.end(), hit.number);
    if (found == places.end()) return false;
    DrawGameSelection(dc, grid, pool, hit.number, Palette::LightGrey);
    *found = 0;
    return true;
  };
  const auto put = [&](std::span<std::uint8_t> places) {
    const auto empty = std::find(places.begin(), places.end(), std::uint8_t{0});
    if (empty == places.end()) return false;
    *empty = static_cast<std::uint8_t>(hit.number);
    return true;
  };
  if (hit.pool == EntryGrid::Pool::Main) {
    if (!take(numbers, EntryGrid::Pool::Main) &&
        !(samePool && take(bonus, EntryGrid::Pool::Main)) && !put(numbers) && samePool)
      put(bonus);
  } else if (!take(bonus, EntryGrid::Pool::Bonus)) {
    put(bonus);
  }
  std::sort(numbers.begin(), numbers.end());
  std::sort(bonus.begin(), bonus.end());
}

void OnLeftButtonDown(Window& window, const Message& message) {
  auto& view = static_cast<DataEntryView&>(window);
  AppState& state = view.State();
  state.EntryClickX = static_cast<std::int16_t>(message.point.x);
  state.EntryClickY = static_cast<std::int16_t>(message.point.y);
  const Game& game = GameOfView(state);
  if (!IsLittleLotto(game)) {
    if (EntryGridOf(game).TakesPress(message.point)) view.App().SendCommand(Command::RedrawEntry);
    return;
  }
  if (message.point.x > GridLeft && message.point.x < GridRight && message.point.y > GridTop &&
      message.point.y < GridBottom)
    view.App().SendCommand(Command::RedrawEntry);
}

void OnSave(Window& window, const Message&) {
  static_cast<DataEntryView&>(window).SaveEntry();
}

void ClickOnCell(AnalyzerWindow& view, EntryGrid::Pool pool, int n) {
  const Game& game = GameOfView(view.State());
  if (IsLittleLotto(game)) {
    view.Dispatch(Message{WmLButtonDown, Point{41 * Column(n) + 92, 39 * Row(n) + 158}});
    return;
  }
  const EntryGrid grid = EntryGridOf(game);
  const Point cell = grid.CellOf(pool, n);
  view.Dispatch(Message{WmLButtonDown, Point{cell.x + grid.pitchX / 2, cell.y + grid.pitchY / 2}});
}

// A typed number is a click on it in the grid.
void ClickOnNumber(AnalyzerWindow& view, int n) {
  ClickOnCell(view, EntryGrid::Pool::Main, n);
}

// Backspace clears the entry, as clicks on each of its numbers would; Enter,
// unless a button has the focus, saves it as "Save New Data and Exit" does.
void OnKey(Window& window, const Message& message) {
  auto& view = static_cast<DataEntryView&>(window);
  if (message.key == KeyCode(Qt::Key_Backspace)) {
    view.EndTypedNumber();
    const Draw entry = view.State().EntrySlots;
    for (const std::uint8_t n : entry.Numbers())
      if (n != 0) ClickOnNumber(view, n);
    const bool ownPool = GameOfView(view.State()).bonusOf > 0;
    for (const std::uint8_t n : entry.Bonus())
      if (n != 0) ClickOnCell(view, ownPool ? EntryGrid::Pool::Bonus : EntryGrid::Pool::Main, n);
    return;
  }
  if (IsEnterKey(message.key) && !window.FocusedButton()) {
    view.EndTypedNumber();
    window.Dispatch(Message{ButtonMessage(Command::SaveEntry), {}});
    return;
  }
  AnalyzerWindow::OnKey(window, message);
}

constexpr HandlerRow Rows[] = {
    {WmLButtonDown, &OnLeftButtonDown},
    {ButtonMessage(Command::SaveEntry), &OnSave},
    {WmKeyDown, &OnKey},
};

}  // namespace

DataEntryView::DataEntryView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  AppState& state = State();
  state.ViewState = ThisViewState;
  AddButtons(ButtonTable);
  state.EntryClickX = 0;
  state.EntryClickY = 0;
  const int row = std::clamp<int>(state.Selection.SelectedRow, 1, NextDrawRow);
  state.EntrySlots = state.History.RecentDraws[row];
  // Known before the first paint, so that no earlier entry's state is read.
  const Game& game = GameOf(state.History);
  state.EntryValid =
      IsLittleLotto(game) ? AllFilled(state.EntrySlots) : IsValidGameDraw(game, state.EntrySlots);
  SetMenu("menu_3");
  TypeNumbersWith(&ClickOnNumber);
}

std::optional<UserPrompt> DataEntryView::DropQuestion() const {
  const AppState& state = State();
  const int row = std::clamp<int>(state.Selection.SelectedRow, 1, NextDrawRow);
  if (state.EntrySlots == state.History.RecentDraws[row]) return std::nullopt;
  return UserPrompt{UserPrompt::Kind::Question,
                    Title(),
                    "The numbers entered for " + state.SelectedDateText + " are not saved.",
                    "Closing Drawlens drops them. To keep them, choose Cancel and press \"Save New "
                    "Data and Exit\".",
                    {"Close and Drop the Entry"}};
}

const HandlerTable& DataEntryView::Handlers() const {
  static const HandlerTable table{Rows, &AnalyzerWindow::SharedHandlers()};
  return table;
}

void DataEntryView::Paint(DeviceContext& dc) {
  AppState& state = State();
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  DrawBox(dc, 355, 244, 630, 332, 5, Palette::Red);
  state.EntryClickX = NoClickX;
  for (const FixedText& t : NoteTexts) dc.TextOut(t.x, t.y, t.text, t.count);
  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(80, 33, state.SelectedDateText);
  const Game& game = GameOfView(state);
  if (!IsLittleLotto(game)) {
    PaintGameGrid(dc, game);
    RedrawEntry();
    return;
  }
  for (int k = 1; k <= SlotCount; ++k) DrawBox(dc, 52 * k, 67, 52 * k + 38, 103, 3, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  for (int n = 1; n <= 30; ++n) {
    const int x = 41 * Column(n), y = 39 * Row(n);
    DrawFrame(dc, x + 74, y + 141, x + 111, y + 176, 3, Palette::DarkBlue);
    dc.TextOut(x + 85, y + 151, FormatNumber(n, 2), 2);
  }
  RedrawEntry();
}

void DataEntryView::PaintGameGrid(DeviceContext& dc, const Game& game) {
  const int places = game.numbers + game.bonusNumbers;
  for (int k = 0; k < places; ++k)
    DrawBox(dc, SlotX(game, k), 67, SlotX(game, k) + 38, 103, 3, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  if (game.bonusNumbers > 0) dc.TextOut(SlotX(game, game.numbers) + 2, BonusLabelY, "Bonus");
  const EntryGrid grid = EntryGridOf(game);
  for (int n = 1; n <= grid.numbers; ++n) PaintGameCell(dc, grid, EntryGrid::Pool::Main, n);
  for (int n = 1; n <= grid.bonusNumbers; ++n) PaintGameCell(dc, grid, EntryGrid::Pool::Bonus, n);
  if (grid.bonusNumbers > 0) dc.TextOut(grid.BonusHeading().x, grid.BonusHeading().y, "Bonus");
}

void DataEntryView::RedrawGameEntry(DeviceContext& dc, const Game& game) {
  AppState& state = State();
  Draw& entry = state.EntrySlots;
  const EntryGrid grid = EntryGridOf(game);
  if (const EntryGrid::Hit hit = grid.HitAt(Point{state.EntryClickX, state.EntryClickY});
      hit.number != 0)
    ApplyGameClick(dc, game, grid, entry, hit);

  dc.SetTextColor(Palette::Blue);
  const int places = entry.count + entry.bonusCount;
  for (int k = 0; k < places; ++k) {
    const int value = k < entry.count ? entry.numbers[k] : entry.bonus[k - entry.count];
    dc.TextOut(SlotX(game, k) + 6, 77, SlotText(value), 4);
  }
  for (const std::uint8_t value : entry.Numbers())
    if (value != 0) DrawGameSelection(dc, grid, EntryGrid::Pool::Main, value, Palette::Red);
  const bool ownPool = game.bonusOf > 0;
  for (const std::uint8_t value : entry.Bonus())
    if (value != 0)
      DrawGameSelection(dc, grid, ownPool ? EntryGrid::Pool::Bonus : EntryGrid::Pool::Main, value,
                        ownPool ? Palette::Red : Palette::Blue);

  state.EntryValid = IsValidGameDraw(game, entry);
  const FixedText& line = state.EntryValid ? ValidLine : InvalidLine;
  dc.SetTextColor(state.EntryValid ? Palette::Blue : Palette::Red);
  dc.TextOut(line.x, line.y, line.text, line.count);
}

void DataEntryView::RedrawEntry() {
  const auto dc = GetDC();
  dc->SetBkColor(Palette::LightGrey);
  AppState& state = State();
  if (const Game& game = GameOfView(state); !IsLittleLotto(game)) {
    RedrawGameEntry(*dc, game);
    return;
  }
  auto& entry = state.EntrySlots.numbers;

  if (const int n = HitNumber(state.EntryClickX, state.EntryClickY); n != 0) {
    bool used = false;
    for (auto& slot : std::span(entry.data(), SlotCount)) {
      if (slot != n) continue;
      DrawSelection(*dc, n, Palette::LightGrey);
      slot = 0;
      used = true;
    }
    if (!used) {
      const auto end = entry.begin() + SlotCount;
      const auto empty = std::find(entry.begin(), end, std::uint8_t{0});
      if (empty != end) *empty = static_cast<std::uint8_t>(n);
    }
    for (int i = 0; i < SlotCount - 1; ++i)
      for (int k = i + 1; k < SlotCount; ++k)
        if (entry[i] > entry[k]) std::swap(entry[i], entry[k]);
  }

  dc->SetTextColor(Palette::Blue);
  for (int k = 1; k <= SlotCount; ++k) dc->TextOut(52 * k + 6, 77, SlotText(entry[k - 1]), 4);
  for (const std::uint8_t value : state.EntrySlots.Numbers())
    if (value != 0) DrawSelection(*dc, value, Palette::Red);

  state.EntryValid = AllFilled(state.EntrySlots);
  const FixedText& line = state.EntryValid ? ValidLine : InvalidLine;
  dc->SetTextColor(state.EntryValid ? Palette::Blue : Palette::Red);
  dc->TextOut(line.x, line.y, line.text, line.count);
}

void DataEntryView::SaveEntry() {
  AppState& state = State();
  if (state.ViewState != ThisViewState || !state.EntryValid) return;
  const Draw draw = state.EntrySlots;
  DateSelection& selection = state.Selection;
  DrawHistory& history = state.History;
  const int index = selection.SelectedDraw;
  const int row = selection.SelectedRow;
  if (row < 1 || row > NextDrawRow || index != ArchiveIndexOfRow(history, row)) {
    ReportSaveFailure(
        "The selected draw does not belong to the history in use. Nothing was saved.");
    return;
  }
  const DrawingSaved saved = SaveDrawing(state, index, draw);
  if (saved.error) {
    ReportSaveFailure(*saved.error + " Nothing was saved.");
    return;
  }
  if (row == NextDrawRow) {
    // The saved draw is now the most recent one, row 200, and the next row follows it.
    selection.SelectedRow = RecentRows;
    selection.EntryDrawCount = history.DrawCount;
  }
  // A drawing of the user's in the sample makes it a history of the user's.
  if (Window* main = App().MainWindow()) ShowHistoryOf(*main, history);
  // What the drawing did for the tickets kept in the store; nothing without tickets.
  const std::string& news = saved.ticketNews;
  const UserPrompt told{UserPrompt::Kind::Message, Title(), news, {}, {}};
  auto& app = App();
  // Back to the select-date view as "Exit without Saving" goes, which then shows the saved draw.
  Dispatch(Message{ButtonMessage(Command::ExitSecondLevel), {}});
  app.SendCommand(Command::PaintDatePanel);
  if (Window* main = app.MainWindow(); main != nullptr && !news.empty())
    app.Ask(told, *main, nullptr);
}

void DataEntryView::ReportSaveFailure(const std::string& message) {
  // Headless, render reports it with the step that failed.
  State().ActionFailure = message;
  if (App().GetMode() == Application::Mode::Interactive)
    QMessageBox::warning(Frame(), QString::fromStdString(Title()), QString::fromStdString(message));
}
