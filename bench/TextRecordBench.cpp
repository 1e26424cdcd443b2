#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <memory>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "main/InstalledViews.h"
#include "store/EmbeddedHistory.h"
#include "window/Application.h"
#include "window/HandlerTable.h"

// "Number UP" in the Regression Analyzer, in the program itself: what one
// press costs (handler, analysis, paint), and how many texts the view lists
// after many, which is what one screen shows however many presses there were.
namespace {

struct RegressionView {
  AppState state;
  std::unique_ptr<AnalyzerApp> app;
  Window* view = nullptr;

  RegressionView() {
    EnsureQtApplication();
    state.History = EmbeddedHistory();
    state.TestedNumber = 1;
    app = std::make_unique<AnalyzerApp>(state, Application::Mode::Headless, InstalledViews());
    Window& main = app->Open(std::make_unique<AnalyzerWindow>(*app));
    app->ProcessPaints();
    main.Dispatch(Message{ButtonMessage(1001), {}});
    app->ProcessPaints();
    view = app->Top();
    app->SetFocus(view);
  }

  void PressNumberUp() {
    view->Dispatch(Message{ButtonMessage(Command::NumberUp), {}});
    app->ProcessPaints();
  }
};

void BM_RegressionNumberUp(benchmark::State& state) {
  RegressionView regression;
  for (auto _ : state) regression.PressNumberUp();
  state.counters["texts"] = static_cast<double>(regression.view->Texts().size());
}
BENCHMARK(BM_RegressionNumberUp)->Unit(benchmark::kMicrosecond);

// The argument is the number of presses; the list holds as many texts after 2000 as after 1.
void BM_TextsListedAfterRepaints(benchmark::State& state) {
  for (auto _ : state) {
    RegressionView regression;
    for (std::int64_t i = 0; i < state.range(0); ++i) regression.PressNumberUp();
    state.counters["texts"] = static_cast<double>(regression.view->Texts().size());
  }
}
BENCHMARK(BM_TextsListedAfterRepaints)->Arg(1)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
