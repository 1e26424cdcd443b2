#include "views/PatternsView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Commands.h"
#include "app/ViewId.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr ButtonLayout ViewButtons[] = {
    {Command::ExitView, "Exit", 7, 395, 625, 40},
};

struct PlacedText {
  int x, y;
  const char* text;
  int count;
  Color color;
};

constexpr PlacedText FixedTexts[] = {
    {19, 376, "<-200 Draws Back", 16, Palette::DarkBlue},
    {557, 376, "Present->", 9, Palette::DarkBlue},
    {266, 376, "Past 200 Draws", 14, Palette::Blue},
    {480, 10, "Indicated Number:", 17, Palette::DarkRed},
};
constexpr int HeadingX = 266;
constexpr int HeadingY = 376;

// Clicks outside the grid's bands (y 34..363) choose nothing.
constexpr int FirstBandY = 34;
constexpr int BandAfterLastY = 364;
constexpr double BandHeight = 11.0;

constexpr int ColumnX(int row) {
  return 3 * row + 17;
}
constexpr int MarkTop(int number) {
  return 11 * number + 28;
}

// The bands of the rows of numbers 1..N share the grid's 330 pixels: eleven
// each for up to 30 numbers, 330 / N for more, the marks keeping six parts of
// eleven of their band (two pixels at least) and their place at its foot.
struct Bands {
  int numbers = DefaultHighest;
  double height = BandHeight;
  int markHeight = 6;
  bool IsDefault() const { return height == BandHeight; }
  int BandAfterLast() const { return FirstBandY + static_cast<int>(numbers * height + 0.5); }
  int MarkTopOf(int number) const {
    return FirstBandY + static_cast<int>(number * height + 0.5) - markHeight;
  }
  int NumberAt(int y) const {
    return std::min(numbers, static_cast<int>((y - FirstBandY) / height) + 1);
  }
};

Bands BandsOf(const DrawHistory& history) {
  const Game& game = GameOf(history);
  if (IsLittleLotto(game) || game.of <= DefaultHighest) return {game.of, BandHeight, 6};
  const double height = (BandAfterLastY - FirstBandY) / static_cast<double>(game.of);
  return {game.of, height, std::max(2, static_cast<int>(height * 6 / 11))};
}

void OnLeftButtonDown(Window& window, const Message& message) {
  auto& view = static_cast<PatternsView&>(window);
  const int bandAfterLast = BandsOf(view.State().History).BandAfterLast();
  if (message.point.y < FirstBandY || message.point.y >= bandAfterLast) return;
  view.State().PendingClickY = static_cast<std::int16_t>(message.point.y);
  view.App().SendCommand(Command::RedrawPatterns);
}

// A typed number is a click on its row of marks.
void ClickOnNumber(AnalyzerWindow& view, int number) {
  const Bands bands = BandsOf(view.State().History);
  const int y =
      bands.IsDefault() ? MarkTop(number) + 3 : bands.MarkTopOf(number) + bands.markHeight / 2;
  view.Dispatch(Message{WmLButtonDown, Point{100, y}});
}

// A history of fewer than 200 draws says how many it holds where "Past 200 Draws" stood.
std::string HeadingOf(const DrawHistory& history) {
  const int draws = DrawsInWindow(history, RecentRows);
  if (draws == RecentRows) return "Past 200 Draws";
  return "Past " + std::to_string(draws) + (draws == 1 ? " Draw" : " Draws") + " (all there are)";
}

constexpr HandlerRow Rows[] = {
    {WmLButtonDown, &OnLeftButtonDown},
};

}  // namespace

PatternsView::PatternsView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().PendingClickY = -1;
  State().ViewState = ViewId::Patterns;
  AddButtons(ViewButtons);
  State().WindowChoice = 1;
  SetMenu("menu6");
  TypeNumbersWith(&ClickOnNumber);
}

const HandlerTable& PatternsView::Handlers() const {
  static const HandlerTable table{Rows, &AnalyzerWindow::SharedHandlers()};
  return table;
}

void PatternsView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Violet);
  for (int i = 1; i <= RecentRows; ++i)
    DrawLine(dc, ColumnX(i), 368, ColumnX(i), 374, PenStyle::Solid, 1, Palette::DarkRed);
  for (const PlacedText& t : FixedTexts) {
    dc.SetTextColor(t.color);
    if (t.x == HeadingX && t.y == HeadingY) {
      const std::string heading = HeadingOf(State().History);
      dc.TextOut(t.x, t.y, heading, static_cast<int>(heading.size()));
      continue;
    }
    dc.TextOut(t.x, t.y, t.text, t.count);
  }
  RedrawPatterns();
}

void PatternsView::RedrawPatterns() {
  const auto dc = GetDC();
  dc->SetBkColor(Palette::LightGrey);
  AppState& state = State();
  const Bands bands = BandsOf(state.History);
  const bool defaultBands = bands.IsDefault();
  if (state.PendingClickY >= FirstBandY) {
    state.TestedNumber = static_cast<std::int16_t>(
        defaultBands ? static_cast<int>((state.PendingClickY - FirstBandY) / BandHeight) + 1
                     : bands.NumberAt(state.PendingClickY));
    state.PendingClickY = -1;
  }

  // The trailing blank covers the second digit of a former two-digit number as
  // far as its cell reaches; a blank of this font is narrower than a digit, so
  // the field is cleared to two digits' width first.
  dc->FillRect(Rect{604, 10, 604 + dc->TextWidth("00 "), 10 + App().SystemFontHeight()},
               Palette::LightGrey);
  dc->SetTextColor(Palette::Yellow);
  dc->TextOut(604, 10, FormatNumber(state.TestedNumber, 2) + " ", 3);

  // Every mark is drawn again, so the former indicated row turns purple without
  // erasing. The empty rows before a short history's first draw have no marks.
  const auto& rows = state.History.RecentDraws;
  for (int i = 1; i <= RecentRows; ++i)
    for (const std::uint8_t b : rows[i].Numbers()) {
      if (b == 0) continue;
      const Color color = b == state.TestedNumber ? Palette::Yellow : Palette::Purple;
      const int top = defaultBands ? MarkTop(b) : bands.MarkTopOf(b);
      const int height = defaultBands ? 6 : bands.markHeight;
      DrawBox(*dc, ColumnX(i), top, ColumnX(i) + 1, top + height, 1, color);
    }
}
