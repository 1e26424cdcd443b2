#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

#include "app/AnalyzerWindow.h"
#include "bench/BenchHistories.h"
#include "store/SqliteDrawStore.h"
#include "views/DataEntrySelectView.h"
#include "views/DataEntryView.h"
#include "window/Application.h"

namespace {

// The data-entry path open on the most recent draw of the embedded history.
struct EntryPath {
  AppState state;
  std::unique_ptr<AnalyzerApp> app;
  DataEntryView* entry = nullptr;

  EntryPath() {
    EnsureQtApplication();
    state.History = EmbeddedBenchHistory();
    app = std::make_unique<AnalyzerApp>(state);
    auto& main = static_cast<AnalyzerWindow&>(app->Open(std::make_unique<AnalyzerWindow>(*app)));
    auto& select = static_cast<AnalyzerWindow&>(app->Open(
        std::make_unique<DataEntrySelectView>(main, "Enter New or Change Old Data - Select Date")));
    app->ProcessPaints();
    entry = &static_cast<DataEntryView&>(
        app->Open(std::make_unique<DataEntryView>(select, "Enter New Data")));
    app->ProcessPaints();
  }
};

void BM_DataEntryFullPaint(benchmark::State& bench) {
  EntryPath path;
  for (auto _ : bench) {
    path.entry->InvalidateAll();
    path.entry->PaintPending();
  }
}
BENCHMARK(BM_DataEntryFullPaint);

// Two presses on 27: deselect and select again, each with its redraw through 11118.
void BM_DataEntryClickRedraw(benchmark::State& bench) {
  EntryPath path;
  path.app->SetFocus(path.entry);
  for (auto _ : bench) {
    path.entry->Dispatch(Message{WmLButtonDown, {207, 345}});
    path.entry->Dispatch(Message{WmLButtonDown, {207, 345}});
  }
  bench.SetItemsProcessed(2 * bench.iterations());
}
BENCHMARK(BM_DataEntryClickRedraw);

// One durable save of a changed draw: a transaction synced to the disk.
void BM_SaveChangedDraw(benchmark::State& bench) {
  const std::string path = BenchTempPath("save.sqlite");
  std::filesystem::remove(path);
  auto opened = SqliteDrawStore::Create(path, EmbeddedBenchHistory());
  int variant = 0;
  for (auto _ : bench) {
    const auto s = static_cast<std::uint8_t>(++variant % 26 + 1);
    opened.store->SaveDraw(
        363, Draw{{s, static_cast<std::uint8_t>(s + 1), static_cast<std::uint8_t>(s + 2),
                   static_cast<std::uint8_t>(s + 3), static_cast<std::uint8_t>(s + 4)}});
  }
  opened.store.reset();
}
BENCHMARK(BM_SaveChangedDraw)->Unit(benchmark::kMillisecond);

}  // namespace
