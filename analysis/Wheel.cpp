#include "analysis/Wheel.h"

#include <algorithm>
#include <bit>

#include "analysis/CoveringSearch.h"
#include "analysis/MatchOdds.h"
#include "analysis/WheelBound.h"

namespace {

Draw TicketOf(std::uint64_t block, const std::vector<int>& numbers) {
  Draw ticket = EmptyDraw(std::popcount(block));
  int place = 0;
  for (; block != 0; block &= block - 1)
    ticket.numbers[place++] = static_cast<std::uint8_t>(numbers[std::countr_zero(block)]);
  return ticket;
}

// Every k-set of the chosen numbers, in lexicographic order.
std::vector<std::uint64_t> EveryKSet(int v, int k) {
  std::vector<std::uint64_t> sets;
  std::vector<int> places(k);
  for (int i = 0; i < k; ++i) places[i] = i;
  while (true) {
    std::uint64_t set = 0;
    for (int p : places) set |= std::uint64_t{1} << p;
    sets.push_back(set);
    int i = k - 1;
    while (i >= 0 && places[i] == v - k + i) --i;
    if (i < 0) return sets;
    ++places[i];
    for (int j = i + 1; j < k; ++j) places[j] = places[j - 1] + 1;
  }
}

// Split into r = (M - 1) / (T - 1) groups, M drawn numbers put ceil(M / r) >= T
// in one group, so tickets that keep T/ceil(M / r) within every group keep T/M:
// the known construction of lotto designs from smaller ones.
std::vector<std::uint64_t> GroupedCover(int v, int k, const WheelGuarantee& guarantee,
                                        std::uint32_t seed, std::int64_t work,
                                        const WheelProgress& progress) {
  const int groups = (guarantee.ifDrawn - 1) / (guarantee.matched - 1);
  const int within = (guarantee.ifDrawn + groups - 1) / groups;
  std::vector<std::uint64_t> blocks;
  int first = 0;
  for (int group = 0; group < groups; ++group) {
    const int size = v / groups + (group < v % groups ? 1 : 0);
    const std::uint64_t members = ((std::uint64_t{1} << size) - 1) << first;
    if (size >= within && size <= k) {
      std::uint64_t block = members;
      for (int p = 0; std::popcount(block) < k; ++p) block |= std::uint64_t{1} << p;
      blocks.push_back(block);
    } else if (size > k) {
      const WheelGuarantee inGroup{guarantee.matched, within};
      const CoveringSearch::Setup setup{
          size,          k,   guarantee.matched, within, WheelLowerBound(size, k, inGroup),
          work / groups, seed};
      for (std::uint64_t block : CoveringSearch(setup).Run(progress))
        blocks.push_back(block << first);
    }
    first += size;
  }
  return blocks;
}

std::string Words(const WheelRequest& request) {
  const std::string sets = std::to_string(request.guarantee.ifDrawn) + "-sets";
  if (request.guarantee.matched == request.k)
    return "every " + std::to_string(request.k) + "-set of the chosen numbers (a full wheel)";
  return "a greedy cover, then simulated annealing over the uncovered " + sets +
         ", one ticket fewer at a time (seed " + std::to_string(request.seed) + "); every " + sets +
         " of the chosen numbers checked";
}

}  // namespace

std::optional<std::string> WheelProblem(const WheelRequest& request) {
  const int v = static_cast<int>(request.numbers.size());
  const int k = request.k;
  const auto [t, m] = request.guarantee;
  if (v < k || v > MostWheelNumbers)
    return "a wheel takes " + std::to_string(k) + " to " + std::to_string(MostWheelNumbers) +
           " chosen numbers, not " + std::to_string(v);
  std::vector<int> sorted = request.numbers;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.front() < 1 || sorted.back() > request.highest)
    return "the chosen numbers must be of 1.." + std::to_string(request.highest);
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    return "the chosen numbers must be different; " +
           std::to_string(*std::adjacent_find(sorted.begin(), sorted.end())) + " is there twice";
  if (t < 2 || t > m || m > k)
    return "the guarantee T/M needs 2 <= T <= M <= " + std::to_string(k) + ", not " +
           std::to_string(t) + "/" + std::to_string(m);
  if (t == k && m == k) {
    if (Choose(v, k) > MostFullWheelTickets)
      return "a full wheel of " + std::to_string(v) + " numbers would be " +
             std::to_string(Choose(v, k)) + " tickets; at most " +
             std::to_string(MostFullWheelTickets);
  } else if (Choose(v, m) > MostWheelSubsets) {
    return "a " + std::to_string(t) + "/" + std::to_string(m) + " wheel of " + std::to_string(v) +
           " numbers has " + std::to_string(Choose(v, m)) + " " + std::to_string(m) +
           "-sets to check; at most " + std::to_string(MostWheelSubsets);
  }
  return std::nullopt;
}

std::optional<Wheel> MakeWheel(const WheelRequest& request, const WheelProgress& progress) {
  Wheel wheel;
  wheel.numbers = request.numbers;
  std::sort(wheel.numbers.begin(), wheel.numbers.end());
  wheel.guarantee = request.guarantee;
  const int v = static_cast<int>(wheel.numbers.size());
  const int k = request.k;
  wheel.lowerBound = WheelLowerBound(v, k, request.guarantee);
  std::vector<std::uint64_t> blocks;
  if (request.guarantee.matched == k) {
    blocks = EveryKSet(v, k);
  } else {
    CoveringSearch::Setup setup{v,
                                k,
                                request.guarantee.matched,
                                request.guarantee.ifDrawn,
                                wheel.lowerBound,
                                request.work,
                                request.seed};
    const bool grouped = (request.guarantee.ifDrawn - 1) / (request.guarantee.matched - 1) >= 2;
    if (grouped) setup.work /= 2;
    blocks = CoveringSearch(setup).Run(progress);
    if (grouped) {
      std::vector<std::uint64_t> other =
          GroupedCover(v, k, request.guarantee, request.seed, setup.work, progress);
      if (other.size() < blocks.size()) blocks = std::move(other);
    }
  }
  for (std::uint64_t block : blocks) wheel.tickets.push_back(TicketOf(block, wheel.numbers));
  wheel.method = Words(request);
  wheel.verified = KeepsGuarantee(wheel.tickets, wheel.numbers, wheel.guarantee);
  if (!wheel.verified) return std::nullopt;
  return wheel;
}

bool KeepsGuarantee(const std::vector<Draw>& tickets, const std::vector<int>& numbers,
                    const WheelGuarantee& guarantee) {
  const int v = static_cast<int>(numbers.size());
  const int m = guarantee.ifDrawn;
  if (m > v) return false;
  std::vector<std::uint64_t> masks;
  for (const Draw& ticket : tickets) masks.push_back(MaskOf(ticket, numbers));
  // Tickets of M numbers keeping M of M are the M-sets themselves: each set is
  // looked up rather than met against every ticket, which grows with the square
  // of a full wheel.
  if (guarantee.matched == m && std::all_of(masks.begin(), masks.end(), [m](std::uint64_t mask) {
        return std::popcount(mask) == m;
      })) {
    std::sort(masks.begin(), masks.end());
    for (std::uint64_t set : EveryKSet(v, m))
      if (!std::binary_search(masks.begin(), masks.end(), set)) return false;
    return true;
  }
  for (std::uint64_t set : EveryKSet(v, m)) {
    const bool met = std::any_of(masks.begin(), masks.end(), [&](std::uint64_t mask) {
      return std::popcount(mask & set) >= guarantee.matched;
    });
    if (!met) return false;
  }
  return true;
}

std::uint64_t MaskOf(const Draw& ticket, const std::vector<int>& numbers) {
  std::uint64_t mask = 0;
  for (int n : ticket.Numbers()) {
    const auto found = std::lower_bound(numbers.begin(), numbers.end(), n);
    if (found != numbers.end() && *found == n)
      mask |= std::uint64_t{1} << (found - numbers.begin());
  }
  return mask;
}
