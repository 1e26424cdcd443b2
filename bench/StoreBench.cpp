#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "bench/BenchHistories.h"
#include "bench/BenchSupport.h"
#include "store/HistoryImport.h"
#include "store/SqliteDrawStore.h"

// Argument 0 opens a store of the embedded 364-draw history, 1 one of the
// longest history, 16438 draws: a start reads the packed copy of the draws,
// so both should take about the same.
namespace {

const std::string& BenchStore(const benchmark::State& state) {
  static std::map<std::int64_t, std::string> paths;
  auto found = paths.find(state.range(0));
  if (found != paths.end()) return found->second;
  const std::string path = BenchTempPath("open-" + std::to_string(state.range(0)) + ".sqlite");
  SqliteDrawStore::Create(path, BenchHistory(state));
  return paths.emplace(state.range(0), path).first->second;
}

void OpenEachTime(benchmark::State& state, SqliteDrawStore::Access access) {
  const std::string& path = BenchStore(state);
  for (auto _ : state) {
    SqliteDrawStore::Opened opened = SqliteDrawStore::Open(path, access);
    if (!opened.store) state.SkipWithError(opened.error.c_str());
    benchmark::DoNotOptimize(opened.history);
  }
}

// As the program opens the user's store on every start: every check, every draw.
void BM_OpenStore(benchmark::State& state) {
  OpenEachTime(state, SqliteDrawStore::Access::ReadWrite);
}
BENCHMARK(BM_OpenStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// As render, report and export read it.
void BM_OpenStoreReadOnly(benchmark::State& state) {
  OpenEachTime(state, SqliteDrawStore::Access::ReadOnly);
}
BENCHMARK(BM_OpenStoreReadOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the first write of a session adds: SQLite's full integrity check of the file.
void BM_VerifyStore(benchmark::State& state) {
  SqliteDrawStore::Opened opened = SqliteDrawStore::Open(BenchStore(state));
  for (auto _ : state) benchmark::DoNotOptimize(opened.store->Verify());
}
BENCHMARK(BM_VerifyStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An update that adds the drawing after the last to a store of Arg - 1 drawings,
// journal and all, on a store already open and checked, as the second import of
// a session finds it: an update writes only what it adds, so 364 and 16438
// should take about the same. Each is taken back again outside the timing.
void BM_UpdateAddsOneDrawing(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const std::string path = BenchTempPath("update-" + std::to_string(length) + ".sqlite");
  std::remove(path.c_str());
  SqliteDrawStore::Opened opened = SqliteDrawStore::Create(path, PrefixHistory(length - 1));
  if (!opened.store) return state.SkipWithError(opened.error.c_str());
  ImportPlan plan;
  plan.result = PrefixHistory(length);
  auto takeBack = [&] {
    const UndoPlan undo = PlanUndo(*opened.store, PrefixHistory(length));
    return undo.history ? WriteUndo(*opened.store, undo).error : undo.problem;
  };
  // The first write of a connection checks the whole file; that is not the update's cost.
  if (WriteImport(*opened.store, plan, "bench.csv", ImportKind::Update).error || takeBack())
    return state.SkipWithError("the first update failed");
  for (auto _ : state) {
    if (std::optional<std::string> error =
            WriteImport(*opened.store, plan, "bench.csv", ImportKind::Update).error)
      return state.SkipWithError(error->c_str());
    state.PauseTiming();
    if (std::optional<std::string> error = takeBack()) return state.SkipWithError(error->c_str());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UpdateAddsOneDrawing)->Arg(364)->Arg(16438)->Unit(benchmark::kMicrosecond);

}  // namespace
