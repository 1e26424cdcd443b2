#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/Backtest.h"
#include "analysis/ChiSquare.h"
#include "analysis/HypergeometricTotalLaw.h"
#include "analysis/RandomnessBattery.h"
#include "analysis/RandomnessTest.h"
#include "analysis/TicketCheck.h"
#include "analysis/TicketReading.h"
#include "bench/BenchHistories.h"

// The analyses behind the "Tools" dialogs, which rerun on every key the user
// types or choice made. Argument 0 is the embedded 364-draw history, 1 the
// generated 16438-draw one; all but the p-value grow with the archive.
namespace {

void BM_ChiSquarePValue(benchmark::State& state) {
  double statistic = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChiSquarePValue(statistic, 29));
    statistic = statistic < 100 ? statistic * 1.5 : 0.5;
  }
}
BENCHMARK(BM_ChiSquarePValue);

// What one keystroke in a ticket costs: reading it and checking it.
void BM_CheckTicket(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) {
    const TicketReading reading = ReadTicket("1, 7, 10, 27, 30");
    benchmark::DoNotOptimize(CheckTicket(history, reading.ticket));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(history.DrawCount));
}
BENCHMARK(BM_CheckTicket)->Arg(0)->Arg(1);

void BM_TestRandomness(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) benchmark::DoNotOptimize(TestRandomness(history, WholeArchiveWindow));
}
BENCHMARK(BM_TestRandomness)->Arg(0)->Arg(1);

// Every strategy over the past 200 draws, the dearest window.
void BM_RunBacktest(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  const auto strategy = static_cast<Strategy>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(RunBacktest(history, strategy, 1, 1994));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(history.DrawCount));
}
BENCHMARK(BM_RunBacktest)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

// A user's first run of a length: the exact law of the total is made afresh, as the
// drawings tested cycle through more lengths than the laws kept. BM_RunBacktest
// finds its law made after its first iteration, as a rerun of the same test does.
void BM_RunBacktestFirstRun(benchmark::State& state) {
  const DrawHistory& history = LongBenchHistory();
  const auto strategy = static_cast<Strategy>(state.range(0));
  const int end = static_cast<int>(history.DrawArchive.size());
  int shift = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunBacktestOver(history, strategy, 1, 1994, RecentRows + shift, end));
    shift = (shift + 1) % 40;
  }
}
BENCHMARK(BM_RunBacktestFirstRun)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Linear in the archive's length: one pick and one count per drawing tested.
void BM_RunBacktestByLength(benchmark::State& state) {
  const DrawHistory& history = PrefixHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RunBacktest(history, Strategy::Hot, 1, 0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RunBacktestByLength)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16438)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The exact law of a backtest's total matches over D drawings, made afresh:
// the lengths cycle through more than the laws kept, so none is found made.
void BM_HypergeometricTotalLaw(benchmark::State& state) {
  const auto drawings = static_cast<int>(state.range(0));
  int shift = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HypergeometricTotalLaw(drawings + shift, 5, 30, 5).AtLeast(drawings));
    shift = (shift + 1) % 40;
  }
}
BENCHMARK(BM_HypergeometricTotalLaw)->Arg(364)->Arg(16438)->Unit(benchmark::kMicrosecond);

// Every test of a fair draw over the whole archive, once its simulated laws are made
// (the first run of a length makes them: 20,000 fair histories).
void BM_RandomnessBattery(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  const DrawSample sample = SampleOfWindow(history, WholeArchiveWindow);
  const std::vector<BatteryTest> tests = AllBatteryTests();
  RunBattery(sample, tests);
  for (auto _ : state) benchmark::DoNotOptimize(RunBattery(sample, tests));
}
BENCHMARK(BM_RandomnessBattery)->Arg(0)->Unit(benchmark::kMicrosecond);

// Making the simulated laws of the pairs, gaps, sums and frequency tests for the
// past 200 draws: what the first Randomness Test of a window costs.
void BM_SimulatedNulls(benchmark::State& state) {
  const auto simulations = static_cast<int>(state.range(0));
  int draws = 200;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&SimulatedNullsOf(5, 30, draws, simulations));
    ++draws;  // a length not made before
  }
}
BENCHMARK(BM_SimulatedNulls)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
