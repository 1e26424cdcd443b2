#include "views/OverdueChartView.h"

#include <algorithm>
#include <array>

#include "analysis/OverdueRating.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "views/ViewParts.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {
constexpr std::array<ButtonLayout, 1> ViewButtons{{
    {Command::ExitView, "Exit", 7, 395, 625, 40},
}};

constexpr int Baseline = 355;
constexpr int ChartHeight = 331;
constexpr int RatingUnit = 33;

// Weighted frequencies are whole multiples of 1/300, so a real range is at least
// that; anything far below it is rounding left over from equal frequencies.
constexpr double NoRange = 1e-9;
}  // namespace

OverdueChartView::OverdueChartView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ViewId::OverdueChart;
  AddButtons(ViewButtons);
  State().WindowChoice = 1;
  SetMenu("menu4");
  // The Randomness Test from a right-click, so that the chart stays as it is.
  SetContextMenu("popup_randomness");
}

int OverdueChartView::ScaleFor(double range) {
  // Equal frequencies leave every score 0 and every bar a stub, whatever the
  // scale; it is the one of a range of 1. A small real range (under 331/32767)
  // gives a scale beyond 16 bits, which is kept whole rather than wrapped.
  if (!(range >= NoRange)) return ChartHeight;
  return std::max(1, static_cast<int>(ChartHeight / range));
}

void OverdueChartView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
  DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Palette::DarkGreen);
  const NumberColumns columns = ColumnsOf(State().History);
  DrawNumberLabels(dc, columns, Palette::Yellow);
  DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Palette::DarkGreen);

  const OverdueRating rating = RateOverdue(State().History);
  dc.SetTextColor(Palette::DarkBlue);
  const int scale = ScaleFor(rating.OverdueRange);

  for (int i = 0; i <= 10; ++i) {
    const int y = Baseline - RatingUnit * i;
    if (i >= 1) DrawLine(dc, 36, y, 39, y, PenStyle::Solid, 1, Palette::Blue);
    dc.TextOut(18, y - 8, FormatNumber(i, 2), 2);
  }

  for (int n = columns.highest; n >= 1; --n) {
    const int x = columns.BarX(n);
    // Cut down to a multiple of 4 pixels.
    const double score = rating.OverdueScores[static_cast<std::size_t>(n)];
    const int h = 4 * static_cast<int>(score * (scale * 0.25));
    const int top = h == 0 ? Baseline + 1 : Baseline - h;
    DrawLine(dc, x, Baseline, x, top, PenStyle::Solid, 3, Palette::DarkRed);
    if (h > 0) DrawLine(dc, 45, top - 1, x, top - 1, PenStyle::Dotted, 1, Palette::Magenta);
  }
}
