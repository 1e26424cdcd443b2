#include "analysis/WheelOdds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/MatchOdds.h"
#include "analysis/Wheel.h"

namespace {

// Calls visit(mask) for every r-subset of the points 0..v-1 from `from` on.
template <typename Visit>
void ForEachSubset(int from, int v, int r, std::uint64_t chosen, Visit& visit) {
  if (r == 0) {
    visit(chosen);
    return;
  }
  for (int p = from; p + r <= v; ++p)
    ForEachSubset(p + 1, v, r - 1, chosen | (std::uint64_t{1} << p), visit);
}

}  // namespace

WheelOdds OddsOfWheel(const std::vector<Draw>& tickets, const std::vector<int>& numbers, int k,
                      int highest, int matched, int guaranteed) {
  const int v = static_cast<int>(numbers.size());
  std::vector<std::uint64_t> masks;
  for (const Draw& ticket : tickets) masks.push_back(MaskOf(ticket, numbers));
  const double drawings = static_cast<double>(Choose(highest, k));
  std::int64_t winning = 0;
  for (int size = matched; size <= std::min(k, v); ++size) {
    const std::int64_t others = Choose(highest - v, k - size);
    if (size >= guaranteed) {
      winning += Choose(v, size) * others;
      continue;
    }
    std::int64_t sets = 0;
    auto count = [&](std::uint64_t drawn) {
      sets += std::any_of(masks.begin(), masks.end(), [&](std::uint64_t mask) {
        return std::popcount(mask & drawn) >= matched;
      });
    };
    ForEachSubset(0, v, size, 0, count);
    winning += sets * others;
  }
  double one = 0;
  for (int j = matched; j <= k; ++j) one += MatchProbability(j, k, highest);
  WheelOdds odds;
  odds.wheel = static_cast<double>(winning) / drawings;
  odds.random = 1 - std::pow(1 - one, static_cast<double>(tickets.size()));
  return odds;
}
