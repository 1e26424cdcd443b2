#include "views/TrendGraphView.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Trend.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "app/ViewMenu.h"
#include "history/DrawCalendar.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr int ThisViewState = ViewId::TrendGraph;
constexpr int ZeroY = 220;
constexpr int GridStep = 18;

constexpr std::array<ButtonLayout, 3> ButtonTable{{
    {Command::NumberDown, "Number DN", 7, 395, 208, 40},
    {Command::NumberUp, "Number UP", 215, 395, 208, 40},
    {Command::ExitSecondLevel, "Exit", 423, 395, 209, 40},
}};

void TextOut(DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

std::string DrawCountText(int drawCount) {
  if (drawCount > TrendMaximumDraws) return "600  Draws";
  if (drawCount == 1) return "1 Draw";
  return std::to_string(drawCount) + "  Draws";
}

void PaintGrid(DeviceContext& dc) {
  DrawLine(dc, 10, ZeroY, 610, ZeroY, PenStyle::Solid, 1, Palette::Blue);
  TextOut(dc, 624, 212, "0");
  for (int i = 1; i <= 9; ++i) {
    const int up = ZeroY - GridStep * i;
    const int down = ZeroY + GridStep * i;
    DrawLine(dc, 8, down, 610, down, PenStyle::Dotted, 1, Palette::Yellow);
    DrawLine(dc, 8, up, 610, up, PenStyle::Dotted, 1, Palette::Yellow);
    const std::string digit = std::to_string(i);
    TextOut(dc, 613, up - 8, "+ " + digit);
    TextOut(dc, 616, down - 8, "- " + digit);
  }
}

// One pixel per draw, and one pixel for each drawing without the number: a game
// whose fall is more than one unit is drawn in units of its fall, so that every
// game's line moves as steeply as the default game's. Nothing keeps the line
// inside the grid.
void PaintTrendLine(DeviceContext& dc, const std::vector<std::int16_t>& series, int fall) {
  int x = 7;
  int y = ZeroY;
  for (std::int16_t value : series) {
    const int nextX = x + 1;
    const int nextY = ZeroY - value / fall;
    DrawLine(dc, x, y, nextX, nextY, PenStyle::Solid, 4, Palette::Red);
    x = nextX;
    y = nextY;
  }
}

}  // namespace

TrendGraphView::TrendGraphView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ThisViewState;
  AddButtons(ButtonTable);
  SetMenu(ViewMenu("menu_2", State().History));
}

void TrendGraphView::Paint(DeviceContext& dc) {
  const AppState& state = State();
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);

  dc.SetTextColor(Palette::DarkBlue);
  TextOut(dc, 500, 5, "Tested Number:");
  TextOut(dc, 94, 5, "From:");
  TextOut(dc, 111, 20, "To:");

  const TrendResult trend = ComputeTrend(state.History, state.TestedNumber,
                                         state.Selection.SelectedDraw, state.Selection.SelectedRow);

  dc.SetTextColor(Palette::Purple);
  TextOut(dc, 10, 5, DrawCountText(trend.TrendDrawCount));
  TextOut(dc, 140, 5, state.SelectedDateText);
  const DrawHistory& history = state.History;
  TextOut(dc, 140, 20,
          WithDrawingName(EndDateTextOf(DateOfArchiveDraw(history, trend.TrendLast)),
                          CalendarOf(history).DrawingName(history.Origin + trend.TrendLast)));

  dc.SetTextColor(Palette::Blue);
  dc.TextOut(610, 5, FormatNumber(state.TestedNumber, 2), 2);
  PaintGrid(dc);
  PaintTrendLine(dc, trend.TrendSeries, TrendStepsOf(GameOf(history)).fall);
}
