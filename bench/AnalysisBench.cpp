#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/Conjunctions.h"
#include "analysis/FrequencyCounts.h"
#include "analysis/OverdueRating.h"
#include "analysis/RandomSet.h"
#include "analysis/Regression.h"
#include "analysis/SkipCounts.h"
#include "analysis/Trend.h"
#include "bench/BenchHistories.h"

// Argument 0 runs on the embedded 364-draw history, 1 on the generated
// 16438-draw one. The analyses of RecentDraws should cost the same on both, and
// so should the count up to a draw, which starts from the history's tallies;
// the skips of the archive grow with its length.
namespace {

std::int64_t ArchiveLength(const DrawHistory& history) {
  return static_cast<std::int64_t>(history.DrawArchive.size());
}

void BM_CountNumbers(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) {
    const NumberCounts counts = CountNumbers(history, 1);
    benchmark::DoNotOptimize(CountExtremes(counts));
  }
}
BENCHMARK(BM_CountNumbers)->Arg(0)->Arg(1);

void BM_CountArchiveSpan(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) {
    const NumberCounts counts = CountArchiveSpan(history, history.DrawCount - 1);
    benchmark::DoNotOptimize(CountExtremes(counts));
  }
}
BENCHMARK(BM_CountArchiveSpan)->Arg(0)->Arg(1);

// The Regression Analyzer's repaint: one hit series, five windows.
void BM_Regression(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) {
    const HitSeries hits = BuildHitSeries(history, 27);
    for (int window = 1; window <= 5; ++window)
      benchmark::DoNotOptimize(ComputeRegression(hits, window));
  }
}
BENCHMARK(BM_Regression)->Arg(0)->Arg(1);

void BM_Conjunctions(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) {
    const Conjunctions result = CountConjunctions(history, 27, 1);
    benchmark::DoNotOptimize(ConjunctionExtremes(result.ConjunctionCounts, 27));
  }
}
BENCHMARK(BM_Conjunctions)->Arg(0)->Arg(1);

void BM_RateOverdue(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) benchmark::DoNotOptimize(RateOverdue(history));
}
BENCHMARK(BM_RateOverdue)->Arg(0)->Arg(1);

void BM_CountSkips(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) benchmark::DoNotOptimize(CountSkips(history, 5, SkipSpan(history, 6)));
  state.SetItemsProcessed(state.iterations() * ArchiveLength(history));
}
BENCHMARK(BM_CountSkips)->Arg(0)->Arg(1);

// From the first draw: the whole stored history, or the 600-draw cap of the long one.
void BM_ComputeTrend(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTrend(history, 27, 0, history.DrawCount));
}
BENCHMARK(BM_ComputeTrend)->Arg(0)->Arg(1);

void BM_MakeRandomSet(benchmark::State& state) {
  int hundredths = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeRandomSet({12, 34, 56, hundredths}));
    hundredths = (hundredths + 1) % 100;
  }
}
BENCHMARK(BM_MakeRandomSet);

// The archive analyses over growing prefixes of the long history: linear in the length.
void BM_CountSkipsByLength(benchmark::State& state) {
  const DrawHistory& history = PrefixHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CountSkips(history, 5, history.DrawCount));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CountSkipsByLength)
    ->Arg(364)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16438)
    ->Complexity(benchmark::oN);

// With the tallies the count up to the last draw does not grow with the archive;
// without them, counting draw by draw, it does.
void BM_CountArchiveSpanByLength(benchmark::State& state) {
  const DrawHistory& history = PrefixHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CountArchiveSpan(history, history.DrawCount - 1));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CountArchiveSpanByLength)
    ->Arg(364)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16438)
    ->Complexity(benchmark::o1);

void BM_CountArchiveSpanUntalliedByLength(benchmark::State& state) {
  DrawHistory history = PrefixHistory(static_cast<int>(state.range(0)));
  history.BlockTallies.clear();
  for (auto _ : state) benchmark::DoNotOptimize(CountArchiveSpan(history, history.DrawCount - 1));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CountArchiveSpanUntalliedByLength)
    ->Arg(364)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16438)
    ->Complexity(benchmark::oN);

}  // namespace
