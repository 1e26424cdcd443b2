#include <benchmark/benchmark.h>

#include "app/AppState.h"
#include "app/ViewDescription.h"
#include "app/ViewFigures.h"
#include "bench/BenchHistories.h"

// What a screen reader is told after a repaint, and the figures a copy takes,
// for the views whose words take the most work, on the long history.
namespace {

AppState LongState() {
  AppState state;
  state.History = LongBenchHistory();
  state.TestedNumber = 27;
  state.WindowChoice = 6;
  state.Selection.SelectedDraw = static_cast<std::int16_t>(state.History.DrawCount - 1);
  state.Selection.SelectedRow = state.History.DrawCount;
  return state;
}

void BM_DescribeView(benchmark::State& state) {
  const AppState app = LongState();
  const int view = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DescribeView(app, view, "View"));
}
BENCHMARK(BM_DescribeView)
    ->Arg(ViewId::FrequencyAnalyzer)
    ->Arg(ViewId::RegressionAnalyzer)
    ->Arg(ViewId::SkippingTable)
    ->Arg(ViewId::FrequencyChart);

void BM_ViewFigures(benchmark::State& state) {
  const AppState app = LongState();
  const int view = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(TabSeparated(ViewFigures(app, view)));
}
BENCHMARK(BM_ViewFigures)->Arg(ViewId::Patterns)->Arg(ViewId::SkippingTable);

}  // namespace
