#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <memory>
#include <string>

#include <QApplication>

#include "app/AnalyzerWindow.h"
#include "store/EmbeddedHistory.h"
#include "views/PatternsView.h"
#include "views/RandomNumbersView.h"
#include "views/SkippingHabitView.h"
#include "window/Application.h"

namespace {

// The embedded history with the main window and one view open over it.
template <typename View>
struct OpenView {
  AppState state;
  std::unique_ptr<AnalyzerApp> app;
  View* view = nullptr;

  explicit OpenView(const std::string& title) {
    EnsureQtApplication();
    state.History = EmbeddedHistory();
    state.TestedNumber = 7;
    state.RandomSet = {27, 3, 15, 30, 8};
    app = std::make_unique<AnalyzerApp>(state);
    auto& main = static_cast<AnalyzerWindow&>(app->Open(std::make_unique<AnalyzerWindow>(*app)));
    view = &static_cast<View&>(app->Open(std::make_unique<View>(main, title)));
    app->ProcessPaints();
  }
};

template <typename View>
void FullPaint(benchmark::State& bench, const std::string& title) {
  OpenView<View> open(title);
  for (auto _ : bench) {
    open.view->InvalidateAll();
    open.view->PaintPending();
  }
}

void BM_PatternsFullPaint(benchmark::State& bench) {
  FullPaint<PatternsView>(bench, "Patterns");
}
void BM_SkippingHabitFullPaint(benchmark::State& bench) {
  FullPaint<SkippingHabitView>(bench, "Skipping Habit Table");
}
void BM_RandomNumbersFullPaint(benchmark::State& bench) {
  FullPaint<RandomNumbersView>(bench, "Random Numbers Generator");
}

void BM_RedrawPatterns(benchmark::State& bench) {
  OpenView<PatternsView> open("Patterns");
  for (auto _ : bench) open.view->RedrawPatterns();
}

// The span of every draw is the largest count of skips.
void BM_RedrawSkipping(benchmark::State& bench) {
  OpenView<SkippingHabitView> open("Skipping Habit Table");
  open.state.WindowChoice = 6;
  for (auto _ : bench) open.view->RedrawSkipping();
}

}  // namespace

BENCHMARK(BM_PatternsFullPaint);
BENCHMARK(BM_SkippingHabitFullPaint);
BENCHMARK(BM_RandomNumbersFullPaint);
BENCHMARK(BM_RedrawPatterns);
BENCHMARK(BM_RedrawSkipping);
