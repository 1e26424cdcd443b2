#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "analysis/TicketFilterScan.h"
#include "analysis/Wheel.h"

// Wheels of five-number tickets against the best designs known. The records
// are those of the La Jolla Covering Repository, a yardstick for this benchmark
// only: the program never sees them. Each wheel is one search of the default
// budget, as the program makes it; the counters say how many tickets it reached.
namespace {

struct Record {
  int matched;  // a T/T guarantee
  int numbers;
  int tickets;
};

constexpr Record Records[] = {
    {3, 9, 12}, {3, 11, 20}, {3, 13, 34}, {3, 15, 55}, {3, 16, 65}, {3, 17, 68},
    {2, 10, 6}, {2, 12, 9},  {2, 15, 13}, {2, 17, 16}, {2, 20, 21}, {2, 24, 30},
};

void BM_WheelAgainstRecord(benchmark::State& state) {
  const Record& record = Records[state.range(0)];
  WheelRequest request;
  request.numbers.resize(record.numbers);
  std::iota(request.numbers.begin(), request.numbers.end(), 1);
  request.k = 5;
  request.highest = 30;
  request.guarantee = {record.matched, record.matched};
  std::size_t tickets = 0;
  std::int64_t bound = 0;
  for (auto _ : state) {
    const auto wheel = MakeWheel(request);
    tickets = wheel ? wheel->tickets.size() : 0;
    bound = wheel ? wheel->lowerBound : 0;
    benchmark::DoNotOptimize(tickets);
  }
  state.SetLabel(std::to_string(record.matched) + "/" + std::to_string(record.matched) + " of " +
                 std::to_string(record.numbers));
  state.counters["Tickets"] = static_cast<double>(tickets);
  state.counters["Record"] = record.tickets;
  state.counters["LowerBound"] = static_cast<double>(bound);
  state.counters["OverRecordPercent"] =
      100.0 * (static_cast<double>(tickets) - record.tickets) / record.tickets;
}
BENCHMARK(BM_WheelAgainstRecord)
    ->DenseRange(0, static_cast<int>(std::size(Records)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every one of the 13,983,816 sets of six of 49 through the filters: 0 none,
// 1 sum and odd numbers, 2 every filter at once (history of 3000 drawings).
void BM_FilterSixOf49(benchmark::State& state) {
  TicketFilter filter;
  if (state.range(0) >= 1) {
    filter.sum = FilterRange{120, 180};
    filter.odd = FilterRange{2, 4};
  }
  std::vector<Draw> drawn;
  if (state.range(0) == 2) {
    filter.high = FilterRange{2, 4};
    filter.consecutive = FilterRange{0, 1};
    filter.decades = 3;
    filter.exclude = {13};
    filter.notDrawn = true;
    for (int i = 0; i < 3000; ++i) {
      Draw draw = EmptyDraw(6);
      for (int j = 0; j < 6; ++j) draw.numbers[j] = static_cast<std::uint8_t>(1 + j * 8 + i % 8);
      drawn.push_back(draw);
    }
  }
  std::int64_t passing = 0;
  for (auto _ : state) {
    passing = ScanTickets(filter, 6, 49, drawn, 100).passing;
    benchmark::DoNotOptimize(passing);
  }
  state.counters["Passing"] = static_cast<double>(passing);
  state.SetItemsProcessed(state.iterations() * 13983816);
}
BENCHMARK(BM_FilterSixOf49)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
