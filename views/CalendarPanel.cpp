#include "views/CalendarPanel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/AnalyzerWindow.h"
#include "history/DrawCalendar.h"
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

bool ShowsEntryRows(int viewState) {
  return viewState == 7 || viewState == 13;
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
    return Draw{};
  }
  if (s.SelectedDraw >= 0 && s.SelectedDraw < static_cast<int>(history.DrawArchive.size()))
    return history.DrawArchive[s.SelectedDraw];
  return Draw{};
}

}  // namespace

void PaintCalendarFrame(AnalyzerWindow& view, DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Red);
  DrawFrame(dc, 5, 5, 313, 434, 3, Palette::Magenta);
  DrawFrame(dc, 313, 5, 632, 434, 3, Palette::Magenta);

  dc.SetTextColor(Palette::DarkBlue);
  TextOut(dc, 345, 60, "Illinois 'Little Lotto' Numbers Drawn on:");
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
    if (i >= 1 && i <= 5) DrawFrame(dc, 55 * i + 290, 158, 55 * i + 325, 194, 3, Palette::Magenta);
    DrawLine(dc, 21, 36 * i + 50, 300, 36 * i + 50, PenStyle::Solid, 2, Palette::Blue);
  }

  dc.SetTextColor(Palette::Yellow);
  for (int i = 0; i < 7; ++i) TextOut(dc, 40 * i + 27, 60, WeekdayName(i).substr(0, 3));

  PaintDatePanel(view);
}

void PaintDatePanel(AnalyzerWindow& view) {
  AppState& state = view.State();
  std::unique_ptr<DeviceContext> context = view.GetDC();
  DeviceContext& dc = *context;
  dc.SetBkColor(Palette::LightGrey);

  const int selectedDraw = state.Selection.SelectedDraw;
  const DrawDate date = DateOfDraw(selectedDraw);

  dc.SetTextColor(Palette::Yellow);
  state.SelectedDateText = DateTextOf(date);
  CoverText(view, dc, 320, 96, CentredText(state.SelectedDateText), DateLineRight);
  state.ChartEndText = ChartEndText(selectedDraw);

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
  for (int k = 1; k <= 5; ++k)
    CoverText(view, dc, 55 * k + 296, 168, " " + FormatNumber(numbers.numbers[k - 1], 2) + " ",
              55 * k + 324);
}
