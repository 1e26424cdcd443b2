#include "views/FrequencyChartView.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/FrequencyCounts.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr int ThisViewState = ViewId::FrequencyChart;
constexpr int Baseline = 355;
constexpr double ScaleHeight = 331.0;
constexpr double MinimumScale = 0.1;

void TextOut(DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

double ChartScaleOf(const CountRange& range) {
  const int spread = range.LargestCount - range.SmallestCount;
  // Equal counts have no spread; they are drawn like a spread of one.
  if (spread <= 0) return ScaleHeight;
  // Stays fractional, so a spread of 50 gives 6.62 pixels per count and the tallest bar uses the
  // full height. Spreads above 3310 get the minimum.
  const double scale = ScaleHeight / spread;
  return scale < MinimumScale ? MinimumScale : scale;
}

// The bars of numbers 1..N stand `pitch` pixels apart: 19 for up to 30
// numbers, closer for more, so that the last stays left of the axis's end.
constexpr int DefaultPitch = 19;
constexpr int BarsWidth = 570;

struct BarColumns {
  int numbers;
  int pitch;
  int BarX(int n) const { return pitch * n + 39; }
  int LabelX(int n) const { return pitch * n + 35; }
};

BarColumns ColumnsOf(const Game& game) {
  return {game.of, std::min(DefaultPitch, BarsWidth / game.of)};
}

// The first draw of the history, with the drawing of its day.
std::string FirstDateText(const DrawHistory& history) {
  return WithDrawingName(DateTextOf(DateOfArchiveDraw(history, 0)),
                         CalendarOf(history).DrawingName(history.Origin));
}

// The end date and count left of the Exit button: a date too long for it,
// with a long name of its drawing, writes its weekday in three letters.
constexpr int DateX = 51;
constexpr int ExitLeft = 403;

std::string FittedEndText(const DeviceContext& dc, const DrawHistory& history, int selectedDraw,
                          const std::string& chartEndText) {
  if (DateX + dc.TextWidth(chartEndText) < ExitLeft) return chartEndText;
  DrawDate date = DateOfArchiveDraw(history, selectedDraw);
  date.weekday = date.weekday.substr(0, 3);
  return ChartEndTextOf(WithDrawingName(DateTextOf(date), CalendarOf(history).DrawingName(
                                                              history.Origin + selectedDraw)),
                        selectedDraw + 1);
}

void PaintAxesAndCaptions(DeviceContext& dc, const BarColumns& columns,
                          const std::string& firstDateText, const std::string& chartEndText) {
  DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Palette::DarkGreen);

  // Each number stands upright under its bar, tens above units.
  dc.SetTextColor(Palette::Yellow);
  for (int n = 1; n <= columns.numbers; ++n) {
    const std::string label = FormatNumber(n, 2);
    dc.TextOut(columns.LabelX(n), 363, label.substr(0, 1), 1);
    dc.TextOut(columns.LabelX(n), 376, label.substr(1, 1), 1);
  }

  dc.SetTextColor(Palette::DarkBlue);
  TextOut(dc, 50, 5, "Number of Times Numbers Drawn");
  TextOut(dc, 5, 395, "From:");
  TextOut(dc, 22, 415, "To:");

  dc.SetTextColor(Palette::Blue);
  TextOut(dc, 51, 395, firstDateText);
  TextOut(dc, 51, 415, chartEndText);

  DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Palette::DarkGreen);
}

// The tick of count S + j stands j added-up scale steps above the baseline.
void PaintScale(DeviceContext& dc, double scale, int smallest) {
  // Keeps labels more than 16 pixels apart: a scale of 6.62 gives 2 + 1 = 3, so counts divisible
  // by 3 are labelled, about 20 pixels apart.
  const int labelStep = static_cast<int>(16.0 / scale) + 1;
  int k = 0;
  int value = smallest;
  double height = 0.0;
  while (k + scale < 350.0) {
    // The sum keeps its fraction and only k is cut to whole pixels, so rounding doesn't build up:
    // at 6.62 the first ticks stand at 6, 13 and 19.
    height += scale;
    k = static_cast<int>(height);
    ++value;
    if (k >= 335) continue;
    const int y = Baseline - k;
    if (value % labelStep == 0) {
      dc.TextOut(3, 347 - k, FormatNumber(value, 4), 4);
      DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, Palette::Purple);
    } else {
      DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, Palette::Purple);
    }
  }
  dc.TextOut(3, Baseline, FormatNumber(smallest, 4), 4);
}

// From N down to 1, so each bar covers the guides of the higher numbers.
void PaintBars(DeviceContext& dc, const BarColumns& columns, const NumberCounts& counts,
               double scale, int smallest) {
  for (int n = columns.numbers; n >= 1; --n) {
    const int x = columns.BarX(n);
    const int h = static_cast<int>((counts[n] - smallest) * scale);
    const int top = h == 0 ? Baseline + 1 : Baseline - h;
    DrawLine(dc, x, Baseline, x, top, PenStyle::Solid, 3, Palette::Purple);
    if (counts[n] != smallest) DrawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, Palette::Magenta);
  }
}

}  // namespace

FrequencyChartView::FrequencyChartView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ThisViewState;
  AddButton(Command::ExitSecondLevel, "Exit", 403, 396, 230, 40);
  SetMenu("menu_1");
}

void FrequencyChartView::Paint(DeviceContext& dc) {
  const AppState& state = State();
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
  const BarColumns columns = ColumnsOf(GameOf(state.History));
  PaintAxesAndCaptions(
      dc, columns, FirstDateText(state.History),
      FittedEndText(dc, state.History, state.Selection.SelectedDraw, state.ChartEndText));

  dc.SetTextColor(Palette::Purple);
  const NumberCounts counts = CountArchiveSpan(state.History, state.Selection.SelectedDraw);
  const CountRange range = CountExtremes(counts, columns.numbers);
  const double scale = ChartScaleOf(range);
  PaintScale(dc, scale, range.SmallestCount);
  PaintBars(dc, columns, counts, scale, range.SmallestCount);
}
