// What `drawlens report history` costs: building the report and writing its text, a drawing a
// line or compact, on the first 364, 3,000 and 16,438 drawings of the long history. Both grow
// with the drawings alone.
#include <benchmark/benchmark.h>

#include "app/ReportJson.h"
#include "bench/BenchHistories.h"
#include "cli/ReportText.h"

namespace {

void BM_HistoryReportBuilt(benchmark::State& state) {
  ReportInput input;
  input.history = &PrefixHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(HistoryReport(input));
}
BENCHMARK(BM_HistoryReportBuilt)->Arg(364)->Arg(3000)->Arg(16438);

void BM_HistoryReportText(benchmark::State& state) {
  ReportInput input;
  input.history = &PrefixHistory(static_cast<int>(state.range(0)));
  const QJsonObject report = HistoryReport(input);
  const auto layout = state.range(1) == 0 ? ReportLayout::ItemPerLine : ReportLayout::Compact;
  for (auto _ : state) benchmark::DoNotOptimize(ReportText(report, layout));
}
BENCHMARK(BM_HistoryReportText)
    ->ArgsProduct({{364, 3000, 16438}, {0, 1}})
    ->ArgNames({"drawings", "compact"});

}  // namespace
