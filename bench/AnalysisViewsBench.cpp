#include <benchmark/benchmark.h>

#include "bench/BenchHistories.h"
#include "bench/BenchSupport.h"

#include <memory>

#include <QApplication>

#include "app/AnalyzerWindow.h"
#include "main/InstalledViews.h"
#include "store/EmbeddedHistory.h"
#include "window/Application.h"
#include "window/HandlerTable.h"

namespace {

// The full paint of the view that a main-window button opens, on the history
// the first argument names (BenchHistory): the embedded one, or another game's.
void BM_AnalysisViewPaint(benchmark::State& bench, int button) {
  EnsureQtApplication();
  AppState state;
  state.History = BenchHistory(bench);
  state.TestedNumber = 1;
  state.Clock = [] { return TimeOfDay{12, 34, 56, 78}; };
  AnalyzerApp app(state, Application::Mode::Headless);
  for (const ViewEntry& view : InstalledViews()) app.SetViewFactory(view.viewState, view.make);
  Window& main = app.Open(std::make_unique<AnalyzerWindow>(app));
  app.ProcessPaints();
  main.Dispatch(Message{ButtonMessage(button), {}});
  app.ProcessPaints();
  Window& view = *app.Top();
  for (auto _ : bench) {
    view.InvalidateAll();
    view.PaintPending();
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_AnalysisViewPaint, FrequencyAnalyzer, 1000)->Arg(0)->Arg(2)->Arg(3);
BENCHMARK_CAPTURE(BM_AnalysisViewPaint, RegressionAnalyzer, 1001)->Arg(0)->Arg(2)->Arg(3);
BENCHMARK_CAPTURE(BM_AnalysisViewPaint, ConjunctionAnalyzer, 1002)->Arg(0)->Arg(2)->Arg(3);
BENCHMARK_CAPTURE(BM_AnalysisViewPaint, OverdueChart, 1003)->Arg(0)->Arg(2)->Arg(3);
