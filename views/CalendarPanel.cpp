#include "views/CalendarPanel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/AnalyzerWindow.h"
#include "app/ViewId.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/Game.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

struct Prompt {
  int selectView;
  int secondLevelView;
  std::string_view text;
  int x;
};

// A select-date view repainted under its second-level view keeps its own prompt.
constexpr std::array<Prompt, 3> Prompts{{
    {5, 11, "Select End-Date for the Chart using Calendar", 330},
    {7, 13, "Please use Calendar to Select the Date", 350},
    {8, 12, "Select Start-Date for the Graph using Calendar", 324},
}};
constexpr int PromptY = 276;
// Where the date line and the month title may reach: inside the magenta frame
// of the right half and inside the grid's top band.
constexpr int DateLineRight = 630;
constexpr int MonthTitleRight = 299;

// The right half, between the magenta frames, where another game's texts and
// boxes are centred.
constexpr int RightHalfLeft = 318;
constexpr int RightHalfCentre = 472;

// The boxes of the drawn numbers of another game than the default one, whose
// five boxes stand at 55 * k + 290: k boxes in a row centred in the right
// half, closer together for more than five, and its bonus numbers in a row
// of their own below them.
struct BoxRow {
  int count;
  int pitch;
  int top;
  int Left(int k) const {
    return RightHalfCentre - (pitch * (count - 1) + BoxWidth) / 2 + pitch * k;
  }
  static constexpr int BoxWidth = 35;
  static constexpr int BoxHeight = 36;
};

BoxRow NumberRow(const Game& game) {
  return {game.numbers, game.numbers <= 5 ? 55 : 42, 158};
}
BoxRow BonusRow(const Game& game) {
  return {game.bonusNumbers, 55, 214};
}
constexpr std::string_view BonusLabel = "Bonus:";
constexpr int BonusLabelGap = 52;

bool ShowsEntryRows(int viewState) {
  return viewState == ViewId::EntrySelectDate || viewState == ViewId::DataEntry;
}

void TextOut(DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

// The blank padding of a redrawn text only covers the old one in a font whose
// blanks are as wide as digits; the system font's are narrower, so the place
// is first cleared up to `right`, as far as the widest text drawn there reaches.
void CoverText(AnalyzerWindow& view, DeviceContext& dc, int x, int y, const std::string& text,
               int right) {
  const int end = std::max(right, x + dc.TextWidth(text));
  dc.FillRect(Rect{x, y, end, y + view.App().SystemFontHeight()}, dc.BkColor());
  TextOut(dc, x, y, text);
}

Draw SelectedNumbers(const AppState& state) {
  const DrawHistory& history = state.History;
  const DateSelection& s = state.Selection;
  if (ShowsEntryRows(state.ViewState)) {
    if (s.SelectedRow >= 1 && s.SelectedRow <= NextDrawRow)
      return history.RecentDraws[s.SelectedRow];
    return EmptyDrawOf(history);
  }
  if (s.SelectedDraw >= 0 && s.SelectedDraw < static_cast<int>(history.DrawArchive.size()))
    return history.DrawArchive[s.SelectedDraw];
  return EmptyDrawOf(history);
}

void PaintBoxFrames(DeviceContext& dc, const BoxRow& row) {
  for (int k = 0; k < row.count; ++k)
    DrawFrame(dc, row.Left(k), row.top, row.Left(k) + BoxRow::BoxWidth, row.top + BoxRow::BoxHeight,
              3, Palette::Magenta);
}

void PaintBoxNumbers(AnalyzerWindow& view, DeviceContext& dc, const BoxRow& row,
                     std::span<const std::uint8_t> numbers) {
  for (int k = 0; k < row.count && k < static_cast<int>(numbers.size()); ++k)
    CoverText(view, dc, row.Left(k) + 6, row.top + 10, " " + FormatNumber(numbers[k], 2) + " ",
              row.Left(k) + 34);
}

// Another game's name heads the right half; a name too long for it is left out.
std::string HeadingOf(const DeviceContext& dc, const Game& game) {
  const std::string heading = game.name + " Numbers Drawn on:";
  if (dc.TextWidth(heading) <= 2 * (RightHalfCentre - RightHalfLeft)) return heading;
  return "Numbers Drawn on:";
}

// The date of draw `index` of the history, with the name of its drawing of the day.
std::string DrawingDateText(const DrawHistory& history, int index) {
  return WithDrawingName(DateTextOf(DateOfArchiveDraw(history, index)),
                         CalendarOf(history).DrawingName(history.Origin + index));
}

}  // namespace

void PaintCalendarFrame(AnalyzerWindow& view, DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Red);
  DrawFrame(dc, 5, 5, 313, 434, 3, Palette::Magenta);
  DrawFrame(dc, 313, 5, 632, 434, 3, Palette::Magenta);

  const Game& game = GameOf(view.State().History);
  const bool defaultGame = IsLittleLotto(game);
  dc.SetTextColor(Palette::DarkBlue);
  if (defaultGame) {
    TextOut(dc, 345, 60, "Illinois 'Little Lotto' Numbers Drawn on:");
  } else {
    const std::string heading = HeadingOf(dc, game);
    TextOut(dc, RightHalfCentre - dc.TextWidth(heading) / 2, 60, heading);
    if (game.bonusNumbers > 0) {
      const BoxRow bonus = BonusRow(game);
      TextOut(dc, bonus.Left(0) - BonusLabelGap, bonus.top + 10, BonusLabel);
    }
  }
  const int viewState = view.State().ViewState;
  for (const Prompt& prompt : Prompts)
    if (viewState == prompt.selectView || viewState == prompt.secondLevelView)
      TextOut(dc, prompt.x, PromptY, prompt.text);

  // Row edges run from i = -1 (the top of the month title band) to 7.
  for (int i = -1; i <= 7; ++i) {
    if (i >= 0) {
      const bool outer = i == 0 || i == 7;
      DrawLine(dc, 40 * i + 20, outer ? 14 : 50, 40 * i + 20, outer ? 301 : 300, PenStyle::Solid, 2,
               Palette::Blue);
    }
    if (defaultGame && i >= 1 && i <= 5)
      DrawFrame(dc, 55 * i + 290, 158, 55 * i + 325, 194, 3, Palette::Magenta);
    DrawLine(dc, 21, 36 * i + 50, 300, 36 * i + 50, PenStyle::Solid, 2, Palette::Blue);
  }

  dc.SetTextColor(Palette::Yellow);
  for (int i = 0; i < 7; ++i) TextOut(dc, 40 * i + 27, 60, WeekdayName(i).substr(0, 3));
  if (!defaultGame) {
    PaintBoxFrames(dc, NumberRow(game));
    PaintBoxFrames(dc, BonusRow(game));
  }

  PaintDatePanel(view);
}

void PaintDatePanel(AnalyzerWindow& view) {
  AppState& state = view.State();
  std::unique_ptr<DeviceContext> context = view.GetDC();
  DeviceContext& dc = *context;
  dc.SetBkColor(Palette::LightGrey);

  const DrawHistory& history = state.History;
  const Game& game = GameOf(history);
  const bool defaultGame = IsLittleLotto(game);
  const int selectedDraw = state.Selection.SelectedDraw;
  const DrawDate date = DateOfArchiveDraw(history, selectedDraw);

  dc.SetTextColor(Palette::Yellow);
  state.SelectedDateText = DrawingDateText(history, selectedDraw);
  if (defaultGame) {
    CoverText(view, dc, 320, 96, CentredText(state.SelectedDateText), DateLineRight);
  } else {
    // Blanks are narrower than letters: the line is cleared and the date centred by its width.
    dc.FillRect(Rect{RightHalfLeft, 96, DateLineRight, 96 + view.App().SystemFontHeight()},
                dc.BkColor());
    TextOut(dc, RightHalfCentre - dc.TextWidth(state.SelectedDateText) / 2, 96,
            state.SelectedDateText);
  }
  state.ChartEndText = ChartEndTextOf(state.SelectedDateText, selectedDraw + 1);

  dc.SetTextColor(Palette::Black);
  const MonthGrid grid = MonthGridOf(date);
  CoverText(view, dc, 82, 24, grid.title, MonthTitleRight);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const bool highlighted = r == grid.highlightRow && c == grid.highlightColumn;
      // Light grey frames wipe out the red one the previous selection left.
      DrawFrame(dc, 40 * c - 15, 36 * r + 55, 40 * c + 14, 36 * r + 80, 3,
                highlighted ? Palette::Red : Palette::LightGrey);
      const std::string& cell = grid.cells[r - 1][c - 1];
      CoverText(view, dc, 40 * c - 12, 36 * r + 60,
                cell == "  " ? std::string(5, ' ') : " " + cell + " ", 40 * c + 13);
    }
  }

  dc.SetTextColor(Palette::Blue);
  const Draw numbers = SelectedNumbers(state);
  if (defaultGame) {
    for (int k = 1; k <= 5; ++k)
      CoverText(view, dc, 55 * k + 296, 168, " " + FormatNumber(numbers.numbers[k - 1], 2) + " ",
                55 * k + 324);
    return;
  }
  PaintBoxNumbers(view, dc, NumberRow(game), numbers.Numbers());
  PaintBoxNumbers(view, dc, BonusRow(game), numbers.Bonus());
}
