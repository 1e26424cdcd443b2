#include "views/ConjunctionAnalyzerView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "analysis/Conjunctions.h"
#include "app/ChartArea.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "views/ViewParts.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr std::int16_t NoClick = 1000;
constexpr int Baseline = 355;
constexpr int ChartHeight = 317;

// The columns of the numbers 1..N above and below the base line.
bool InChart(Point p, const NumberColumns& columns) {
  return p.x >= NumberColumns::First && p.x < columns.Right() && p.y > 30 && p.y < 393;
}

// A typed number is a click on its bar.
void ClickOnNumber(AnalyzerWindow& view, int number) {
  const NumberColumns columns = ColumnsOf(view.State().History);
  if (number > columns.highest) return;
  view.Dispatch(Message{WmLButtonDown, Point{columns.BarX(number), Baseline - 100}});
}
}  // namespace

ConjunctionAnalyzerView::ConjunctionAnalyzerView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ViewId::ConjunctionAnalyzer;
  AddButtons(WindowChoiceButtons);
  State().WindowChoice = 1;
  State().LastClickX = NoClick;
  SetMenu("menu3");
  TypeNumbersWith(&ClickOnNumber);
}

const HandlerTable& ConjunctionAnalyzerView::Handlers() const {
  static constexpr std::array<HandlerRow, 1> Rows{{
      {WmLButtonDown, &ConjunctionAnalyzerView::OnLButtonDown},
  }};
  static const HandlerTable Table{Rows, &AnalyzerWindow::SharedHandlers()};
  return Table;
}

void ConjunctionAnalyzerView::OnLButtonDown(Window& window, const Message& message) {
  auto& view = static_cast<ConjunctionAnalyzerView&>(window);
  if (InChart(message.point, ColumnsOf(view.State().History))) {
    view.State().LastClickX = static_cast<std::int16_t>(message.point.x);
    view.Invalidate(ChartArea);
  } else {
    view.State().LastClickX = NoClick;
  }
}

int ConjunctionAnalyzerView::ScaleFor(int largest, int smallest) {
  // All N - 1 counts equal (and at least 1) leaves no range to divide by; every bar
  // is then a stub, and the scale is the one of a range of 1.
  const int range = largest - smallest;
  if (range <= 0) return ChartHeight;
  return std::max(1, static_cast<int>(static_cast<double>(ChartHeight) / range));
}

void ConjunctionAnalyzerView::Paint(DeviceContext& dc) {
  AppState& state = State();
  dc.SetBkColor(Palette::LightGrey);
  DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
  DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Palette::DarkGreen);

  const NumberColumns columns = ColumnsOf(state.History);
  // The stored click keeps choosing the same number on every later repaint.
  if (state.LastClickX < 650)
    state.TestedNumber = static_cast<std::int16_t>(
        std::clamp(columns.NumberAt(state.LastClickX), 1, columns.highest));
  // A number left from a game of more numbers becomes this game's largest.
  if (state.TestedNumber > columns.highest)
    state.TestedNumber = static_cast<std::int16_t>(columns.highest);
  const int tested = state.TestedNumber;

  DrawNumberLabels(dc, columns, Palette::DarkRed, tested, Palette::Yellow);
  DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Palette::DarkGreen);

  const int window = std::clamp<int>(state.WindowChoice, 1, 5);
  const std::string heading = PastDrawsTitle(state.History, window);
  dc.SetTextColor(Palette::DarkRed);
  dc.TextOut(230, 5, heading);

  const Conjunctions conjunctions = CountConjunctions(state.History, tested, window);
  const ConjunctionRange range = ConjunctionExtremes(conjunctions.ConjunctionCounts, tested);
  const auto& counts = conjunctions.ConjunctionCounts;

  dc.SetTextColor(Palette::Yellow);
  dc.TextOut(480, 5, FormatNumber(tested, 2), 2);
  dc.TextOut(558, 5, FormatNumber(conjunctions.DrawnCount, 3), 3);
  dc.SetTextColor(Palette::Purple);
  dc.TextOut(420, 5, "Number:", 7);
  dc.TextOut(510, 5, "Drawn:", 6);
  if (conjunctions.DrawnCount == 1)
    dc.TextOut(590, 5, "Time", 4);
  else
    dc.TextOut(590, 5, "Times", 5);

  const int smallest = range.SmallestConjunction;
  const int scale = ScaleFor(range.LargestConjunction, smallest);
  const int labelStep = static_cast<int>(16.0 / scale) + 1;
  for (int k = 1; k * scale < 360; ++k) {
    if ((smallest + k) % labelStep != 0 || k * scale >= 340) continue;
    dc.TextOut(8, 347 - k * scale, FormatNumber(smallest + k, 3), 3);
    DrawLine(dc, 36, Baseline - k * scale, 40, Baseline - k * scale, PenStyle::Solid, 1,
             Palette::Purple);
  }
  dc.TextOut(8, 348, FormatNumber(smallest, 3), 3);

  for (int n = columns.highest; n >= 1; --n) {
    if (n == tested) continue;
    const int x = columns.BarX(n);
    // Kept inside the chart should the extremes ever leave out a number.
    const int h =
        std::clamp((counts[static_cast<std::size_t>(n)] - smallest) * scale, 0, ChartHeight);
    const int top = h == 0 ? Baseline + 1 : Baseline - h;
    DrawLine(dc, x, Baseline, x, top, PenStyle::Solid, 3, Palette::DarkBlue);
    if (counts[static_cast<std::size_t>(n)] != smallest)
      DrawLine(dc, 44, top, x, top, PenStyle::Dotted, 1, Palette::Magenta);
  }
}
