#include <benchmark/benchmark.h>

#include "bench/BenchHistories.h"
#include "bench/BenchSupport.h"

#include <memory>
#include <string>

#include <QApplication>

#include "app/AnalyzerWindow.h"
#include "store/EmbeddedHistory.h"
#include "views/DataEntrySelectView.h"
#include "views/FrequencyChartSelectView.h"
#include "views/FrequencyChartView.h"
#include "views/TrendGraphSelectView.h"
#include "views/TrendGraphView.h"
#include "window/Application.h"
#include "window/HandlerTable.h"

namespace {

// The embedded history with the main window, a select-date view and
// optionally its second-level view open.
struct DatePath {
  AppState state;
  std::unique_ptr<AnalyzerApp> app;
  AnalyzerWindow* select = nullptr;
  AnalyzerWindow* second = nullptr;

  template <typename SelectView>
  static std::unique_ptr<DatePath> Open(const std::string& title,
                                        const DrawHistory& history = EmbeddedHistory()) {
    EnsureQtApplication();
    auto path = std::make_unique<DatePath>();
    path->state.History = history;
    path->state.TestedNumber = 7;
    path->app = std::make_unique<AnalyzerApp>(path->state);
    auto& main =
        static_cast<AnalyzerWindow&>(path->app->Open(std::make_unique<AnalyzerWindow>(*path->app)));
    path->select =
        &static_cast<AnalyzerWindow&>(path->app->Open(std::make_unique<SelectView>(main, title)));
    path->app->ProcessPaints();
    return path;
  }

  template <typename SecondView>
  void OpenSecond(const std::string& title) {
    second = &static_cast<AnalyzerWindow&>(app->Open(std::make_unique<SecondView>(*select, title)));
    app->ProcessPaints();
  }
};

void FullPaint(benchmark::State& bench, Window& window) {
  for (auto _ : bench) {
    window.InvalidateAll();
    window.PaintPending();
  }
}

// One step back and one ahead, each with its panel repaint through 11115.
void NavigationSteps(benchmark::State& bench, DatePath& path) {
  path.app->SetFocus(path.select);
  for (auto _ : bench) {
    path.select->Dispatch(Message{ButtonMessage(1021), {}});
    path.select->Dispatch(Message{ButtonMessage(1022), {}});
  }
  bench.SetItemsProcessed(2 * bench.iterations());
}

void BM_FrequencyChartSelectFullPaint(benchmark::State& bench) {
  auto path = DatePath::Open<FrequencyChartSelectView>("Frequency Chart - Select Date");
  FullPaint(bench, *path->select);
}
void BM_DataEntrySelectFullPaint(benchmark::State& bench) {
  auto path = DatePath::Open<DataEntrySelectView>("Enter New or Change Old Data - Select Date");
  FullPaint(bench, *path->select);
}
void BM_TrendGraphSelectFullPaint(benchmark::State& bench) {
  auto path = DatePath::Open<TrendGraphSelectView>("Archives - Trend Graph Select Date");
  FullPaint(bench, *path->select);
}

// Up to the last draw of the embedded history (argument 0) or of the longest
// one (1): the counts come from the history's tallies, so both cost the same.
void BM_FrequencyChartFullPaint(benchmark::State& bench) {
  auto path = DatePath::Open<FrequencyChartSelectView>("Frequency Chart - Select Date",
                                                       BenchHistory(bench));
  path->OpenSecond<FrequencyChartView>("Frequency Chart");
  FullPaint(bench, *path->second);
}

// From the first draw: the longest series the stored history gives.
void BM_TrendGraphFullPaint(benchmark::State& bench) {
  auto path = DatePath::Open<TrendGraphSelectView>("Archives - Trend Graph Select Date");
  path->OpenSecond<TrendGraphView>("Trend Graph");
  FullPaint(bench, *path->second);
}

void BM_ChartPathNavigationStep(benchmark::State& bench) {
  auto path = DatePath::Open<FrequencyChartSelectView>("Frequency Chart - Select Date");
  path->state.Selection.SelectedDraw = 200;
  NavigationSteps(bench, *path);
}
void BM_DataEntryNavigationStep(benchmark::State& bench) {
  auto path = DatePath::Open<DataEntrySelectView>("Enter New or Change Old Data - Select Date");
  NavigationSteps(bench, *path);
}

}  // namespace

BENCHMARK(BM_FrequencyChartSelectFullPaint);
BENCHMARK(BM_DataEntrySelectFullPaint);
BENCHMARK(BM_TrendGraphSelectFullPaint);
BENCHMARK(BM_FrequencyChartFullPaint)->Arg(0)->Arg(1);
BENCHMARK(BM_TrendGraphFullPaint);
BENCHMARK(BM_ChartPathNavigationStep);
BENCHMARK(BM_DataEntryNavigationStep);
