#include <benchmark/benchmark.h>

#include "bench/BenchHistories.h"
#include "history/DrawCalendar.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/ResultsReader.h"

namespace {

void BM_BuildDerived(benchmark::State& state) {
  DrawHistory history = BenchHistory(state);
  for (auto _ : state) {
    BuildDerived(history);
    benchmark::DoNotOptimize(history.RecentDraws);
  }
}
BENCHMARK(BM_BuildDerived)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// A whole history from its archive: the ring, the recent rows and the block tallies.
void BM_HistoryFromArchive(benchmark::State& state) {
  const DrawHistory& from = BenchHistory(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(HistoryFromArchive(from.DrawArchive, from.Calendar, from.Origin));
}
BENCHMARK(BM_HistoryFromArchive)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A game's whole calendar to the end of 2099, made once when its history is opened.
void BM_GameCalendar(benchmark::State& state) {
  const Game& game = GameOf(BenchHistory(state));
  for (auto _ : state) benchmark::DoNotOptimize(GameCalendar(game));
}
BENCHMARK(BM_GameCalendar)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Dates early in the calendar and at its far end, where the year reduction runs longest.
void BM_DateOfDraw(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DateOfDraw(index));
}
BENCHMARK(BM_DateOfDraw)->Arg(0)->Arg(363)->Arg(9391)->Arg(16437);

void BM_ParseHistoryCsv(benchmark::State& state) {
  const std::string text = WriteHistoryCsv(BenchHistory(state));
  for (auto _ : state) benchmark::DoNotOptimize(ParseHistoryCsv(text, "bench.csv"));
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(BenchHistory(state).DrawArchive.size()));
}
BENCHMARK(BM_ParseHistoryCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The forgiving reader on the same file, and on the longest history written newest first
// with aligned columns, where the layout of every row is worked out from its words.
void BM_ReadResults(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(state);
  std::string text = WriteHistoryCsv(history);
  if (state.range(1) == 1) {
    text = "Draw Date        N1 N2 N3 N4 N5\n";
    for (int b = history.DrawCount - 1; b >= 0; --b) {
      text += DateTextOf(DateOfDraw(b)) + "  ";
      for (auto n : history.DrawArchive[static_cast<std::size_t>(b)].numbers)
        text += " " + std::to_string(n);
      text += "\n";
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(ReadResults(text, "bench.txt"));
  state.SetItemsProcessed(state.iterations() * history.DrawCount);
}
BENCHMARK(BM_ReadResults)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_ParseEmbeddedCsv(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseHistoryCsv(EmbeddedHistoryCsv(), "embedded"));
}
BENCHMARK(BM_ParseEmbeddedCsv)->Unit(benchmark::kMicrosecond);

}  // namespace
