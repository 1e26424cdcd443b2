#include "views/FrequencyAnalyzerView.h"

#include <algorithm>
#include <string>

#include "analysis/FrequencyCounts.h"
#include "app/ViewId.h"
#include "views/ViewParts.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr int Baseline = 355;
constexpr int ChartHeight = 331;
constexpr int HighestTick = 334;
constexpr int TitleEnd = 630;
}  // namespace

FrequencyAnalyzerView::FrequencyAnalyzerView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ViewId::FrequencyAnalyzer;
  AddButtons(WindowChoiceButtons);
  State().WindowChoice = 1;
  SetMenu("menu1");
  // The Randomness Test from a right-click, so that the chart stays as it is.
  SetContextMenu("popup_randomness");
}

int FrequencyAnalyzerView::ScaleFor(int largest, int smallest) {
  // With every row holding a draw the counts are never all equal; a history with
  // empty rows can make them so, and is then scaled as for a range of 1.
  const int range = largest - smallest;
  if (range <= 0) return ChartHeight;
  return std::max(1, static_cast<int>(static_cast<double>(ChartHeight) / range));
}

int FrequencyAnalyzerView::LabelStepFor(int scale) {
  return static_cast<int>(16.0 / scale) + 1;
}

void FrequencyAnalyzerView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
  DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Palette::DarkGreen);
  const DrawHistory& history = State().History;
  const NumberColumns columns = ColumnsOf(history);
  DrawNumberLabels(dc, columns, Palette::Yellow);
  DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Palette::DarkGreen);

  const int window = std::clamp<int>(State().WindowChoice, 1, 5);
  const std::string heading = PastDrawsTitle(history, window);
  dc.SetTextColor(Palette::DarkRed);
  // A longer heading ends where the chart does.
  dc.TextOut(std::min(500, TitleEnd - dc.TextWidth(heading)), 5, heading);

  const NumberCounts counts = CountNumbers(history, window);
  const CountRange range = CountExtremes(counts, columns.highest);
  const int smallest = range.SmallestCount;
  const int scale = ScaleFor(range.LargestCount, smallest);
  const int labelStep = LabelStepFor(scale);

  dc.SetTextColor(Palette::DarkBlue);
  for (int k = 1; k * scale <= HighestTick; ++k) {
    const int y = Baseline - k * scale;
    if ((smallest + k) % labelStep == 0) {
      dc.TextOut(8, y - 8, FormatNumber(smallest + k, 3), 3);
      DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, Palette::Purple);
    } else {
      DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, Palette::Purple);
    }
  }
  dc.TextOut(8, 350, FormatNumber(smallest, 3), 3);

  // Highest number first, so each bar covers the dotted lines of the higher numbers.
  for (int n = columns.highest; n >= 1; --n) {
    const int x = columns.BarX(n);
    const int h = (counts[n] - smallest) * scale;
    const int top = h == 0 ? Baseline + 1 : Baseline - h;
    DrawLine(dc, x, Baseline, x, top, PenStyle::Solid, 3, Palette::Purple);
    if (counts[n] != smallest) DrawLine(dc, 41, top, x, top, PenStyle::Dotted, 1, Palette::Magenta);
  }
}
