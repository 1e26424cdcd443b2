#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <memory>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "main/InstalledViews.h"
#include "store/EmbeddedHistory.h"
#include "window/Application.h"
#include "window/HandlerTable.h"

namespace {

// The program on the embedded history with its main window open and painted.
struct Program {
  AppState state;
  std::unique_ptr<AnalyzerApp> app;
  Window* main = nullptr;

  Program() {
    EnsureQtApplication();
    state.History = EmbeddedHistory();
    state.TestedNumber = 7;
    state.Clock = [] { return TimeOfDay{12, 34, 56, 78}; };
    app = std::make_unique<AnalyzerApp>(state, Application::Mode::Headless, InstalledViews());
    main = &app->Open(std::make_unique<AnalyzerWindow>(*app));
    app->ProcessPaints();
  }

  void Press(Window& window, int button) {
    app->SetFocus(&window);
    window.Dispatch(Message{ButtonMessage(button), {}});
    app->ProcessPaints();
  }
};

// A first-level view opened with its main-window button, painted, and left with "Exit".
void BM_OpenAndCloseView(benchmark::State& bench, int button) {
  Program program;
  for (auto _ : bench) {
    program.Press(*program.main, button);
    program.Press(*program.app->Top(), Command::ExitView);
  }
}

// A second-level view opened from its select-date view, painted, and left with "Exit".
void BM_OpenAndCloseSecondLevelView(benchmark::State& bench, int button) {
  Program program;
  program.Press(*program.main, button);
  Window& select = *program.app->Top();
  for (auto _ : bench) {
    program.Press(select, Command::OpenSecondLevel);
    program.Press(*program.app->Top(), Command::ExitSecondLevel);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_OpenAndCloseView, FrequencyAnalyzer, 1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, RegressionAnalyzer, 1001)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, ConjunctionAnalyzer, 1002)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, OverdueChart, 1003)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, FrequencyChartSelect, 1004)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, Patterns, 1005)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, DataEntrySelect, 1006)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, TrendGraphSelect, 1007)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, SkippingHabit, 1008)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseView, RandomNumbers, 1009)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseSecondLevelView, FrequencyChart, 1004)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseSecondLevelView, DataEntry, 1006)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenAndCloseSecondLevelView, TrendGraph, 1007)->Unit(benchmark::kMicrosecond);
