#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchHistories.h"
#include "bench/BenchSupport.h"
#include "store/HistoryFile.h"
#include "store/ImportPlan.h"
#include "store/ResultsReader.h"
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

// An update that adds the last drawing of a bench history to a store holding the
// others, as `import --update` plans and writes it, without a copy of the store.
class OneDrawingUpdate {
 public:
  explicit OneDrawingUpdate(const DrawHistory& history)
      : path_(BenchTempPath("update-" + std::to_string(history.DrawCount) + ".sqlite")),
        before_(HistoryFromArchive(
            std::vector<Draw>(history.DrawArchive.begin(), history.DrawArchive.end() - 1),
            history.Calendar, history.Origin)),
        file_(WriteHistoryCsv(HistoryFromArchive({history.DrawArchive.back()}, history.Calendar,
                                                 history.Origin + history.DrawCount - 1))) {
    store_ = SqliteDrawStore::Create(path_, before_).store;
  }

  // The update, timed; the store is given back its history before the next one.
  double Seconds() {
    const auto start = std::chrono::steady_clock::now();
    const ImportPlan plan =
        PlanImport(ReadResults(file_, "next.csv", CalendarOf(before_)), "next.csv",
                   ImportKind::Update, Preference::None, before_, false);
    std::optional<std::string> error =
        plan.result
            ? store_->ReplaceHistory(*plan.result, ImportNote{"next.csv", "2027-01-02 12:00:00"})
            : std::optional<std::string>("the update was refused");
    const auto end = std::chrono::steady_clock::now();
    if (!error) error = store_->ReplaceHistory(before_, std::nullopt);
    if (error && error_.empty()) error_ = *error;
    return std::chrono::duration<double>(end - start).count();
  }
  const std::string& Error() const { return error_; }
  bool Ok() const { return store_ != nullptr; }

 private:
  std::string path_;
  DrawHistory before_;
  std::string file_;
  std::unique_ptr<SqliteDrawStore> store_;
  std::string error_;
};

OneDrawingUpdate& UpdateOf(const DrawHistory& history) {
  static std::map<int, OneDrawingUpdate> updates;
  auto found = updates.find(history.DrawCount);
  if (found == updates.end()) found = updates.try_emplace(history.DrawCount, history).first;
  return found->second;
}

// Adding one drawing: argument 0 makes the store 364 drawings long, 1 16438.
// The goal is that both take about the same.
void BM_UpdateAddsOneDrawing(benchmark::State& state) {
  OneDrawingUpdate& update = UpdateOf(BenchHistory(state));
  if (!update.Ok()) return state.SkipWithError("no store");
  for (auto _ : state) state.SetIterationTime(update.Seconds());
  if (!update.Error().empty()) state.SkipWithError(update.Error().c_str());
}
BENCHMARK(BM_UpdateAddsOneDrawing)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same two updates in turn; "ratio" is the long store's time over the short one's.
void BM_UpdateAddsOneDrawingRatio(benchmark::State& state) {
  OneDrawingUpdate& shortStore = UpdateOf(EmbeddedBenchHistory());
  OneDrawingUpdate& longStore = UpdateOf(LongBenchHistory());
  if (!shortStore.Ok() || !longStore.Ok()) return state.SkipWithError("no store");
  double shortSeconds = 0, longSeconds = 0;
  for (auto _ : state) {
    const double s = shortStore.Seconds();
    const double l = longStore.Seconds();
    shortSeconds += s;
    longSeconds += l;
    state.SetIterationTime(s + l);
  }
  if (!shortStore.Error().empty() || !longStore.Error().empty())
    return state.SkipWithError((shortStore.Error() + longStore.Error()).c_str());
  const double n = static_cast<double>(state.iterations());
  state.counters["364_ms"] = shortSeconds / n * 1e3;
  state.counters["16438_ms"] = longSeconds / n * 1e3;
  state.counters["ratio"] = shortSeconds > 0 ? longSeconds / shortSeconds : 0;
}
BENCHMARK(BM_UpdateAddsOneDrawingRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
