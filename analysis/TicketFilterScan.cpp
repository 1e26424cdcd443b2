#include "analysis/TicketFilterScan.h"

#include <algorithm>
#include <array>
#include <random>

#include "analysis/MatchOdds.h"

namespace {

// A set of numbers 1..70 as two words of bits.
struct SetBits {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  friend constexpr auto operator<=>(const SetBits&, const SetBits&) = default;
};

constexpr SetBits With(SetBits bits, int n) {
  if (n < 64)
    bits.low |= std::uint64_t{1} << n;
  else
    bits.high |= std::uint64_t{1} << (n - 64);
  return bits;
}

// What the numbers placed so far add up to, carried from one level to the next
// so that a set costs a few additions, and no allocation.
struct Running {
  FilterTally tally;
  std::size_t included = 0;  // how many of the sorted include list are placed
  SetBits bits;
};

class Scanner {
 public:
  Scanner(const TicketFilter& filter, int k, int highest, std::span<const Draw> drawn,
          std::size_t limit, std::span<const std::int64_t> places, TicketFilterScan& scan)
      : filter_(filter), k_(k), highest_(highest), limit_(limit), places_(places), scan_(scan) {
    include_ = filter.include;
    std::sort(include_.begin(), include_.end());
    for (int n : filter.exclude)
      if (n >= 1 && n <= MaxNumber) excluded_[n] = true;
    if (filter.notDrawn)
      for (const Draw& draw : drawn) {
        SetBits bits;
        for (int n : draw.Numbers()) bits = With(bits, n);
        drawnSets_.push_back(bits);
      }
    std::sort(drawnSets_.begin(), drawnSets_.end());
  }

  void Place(int level, int previous, const Running& before) {
    const int left = k_ - 1 - level;  // numbers still to come after this one
    for (int n = previous + 1; n <= highest_ - left; ++n) {
      if (before.included < include_.size() && n > include_[before.included]) return;
      if (excluded_[n]) continue;
      if (filter_.sum) {
        const int least = before.tally.sum + (left + 1) * n + left * (left + 1) / 2;
        if (least > filter_.sum->high) return;
        const int most = before.tally.sum + n + left * highest_ - left * (left - 1) / 2;
        if (most < filter_.sum->low) continue;
      }
      Running now = before;
      now.tally.Add(n, previous, level == 0, highest_);
      if (filter_.decades && now.tally.mostInDecade > *filter_.decades) continue;
      if (before.included < include_.size() && n == include_[before.included]) ++now.included;
      numbers_[level] = static_cast<std::uint8_t>(n);
      if (filter_.notDrawn) now.bits = With(before.bits, n);
      if (left > 0)
        Place(level + 1, n, now);
      else
        Finish(now);
    }
  }

 private:
  void Finish(const Running& set) {
    if (set.included != include_.size()) return;
    if (!set.tally.InRanges(filter_)) return;
    if (filter_.notDrawn && std::binary_search(drawnSets_.begin(), drawnSets_.end(), set.bits))
      return;
    const std::int64_t place = scan_.passing++;
    if (scan_.first.size() < limit_) scan_.first.push_back(Current());
    while (nextPlace_ < places_.size() && places_[nextPlace_] == place) {
      scan_.picked.push_back(Current());
      ++nextPlace_;
    }
  }

  Draw Current() const {
    Draw draw = EmptyDraw(k_);
    std::copy(numbers_.begin(), numbers_.begin() + k_, draw.numbers.begin());
    return draw;
  }

  const TicketFilter& filter_;
  int k_;
  int highest_;
  std::size_t limit_;
  std::span<const std::int64_t> places_;
  std::size_t nextPlace_ = 0;
  TicketFilterScan& scan_;
  std::vector<int> include_;
  std::array<bool, MaxNumber + 1> excluded_{};
  std::vector<SetBits> drawnSets_;
  std::array<std::uint8_t, MaxDrawn> numbers_{};
};

// A multiply and a shift on the raw 32-bit output, the same with every library;
// C(70, 7) sets and fewer stay below 2^32.
std::int64_t Below(std::mt19937& generator, std::int64_t bound) {
  return static_cast<std::int64_t>(
      (std::uint64_t{generator()} * static_cast<std::uint64_t>(bound)) >> 32);
}

}  // namespace

TicketFilterScan ScanTickets(const TicketFilter& filter, int k, int highest,
                             std::span<const Draw> drawn, std::size_t limit,
                             std::span<const std::int64_t> places) {
  TicketFilterScan scan;
  scan.sets = Choose(highest, k);
  Scanner(filter, k, highest, drawn, limit, places, scan).Place(0, 0, Running{});
  scan.historyDrawings = static_cast<int>(drawn.size());
  for (const Draw& draw : drawn)
    scan.historyPassing += PassesFilter(filter, draw.Numbers(), highest) && !filter.notDrawn;
  return scan;
}

std::vector<Draw> PickPassingSets(const TicketFilter& filter, int k, int highest,
                                  std::span<const Draw> drawn, int count, std::uint32_t seed) {
  const std::int64_t passing = ScanTickets(filter, k, highest, drawn, 0).passing;
  std::vector<std::int64_t> places;
  if (passing <= count) {
    for (std::int64_t place = 0; place < passing; ++place) places.push_back(place);
  } else {
    // Floyd's way to `count` different places of `passing`, one draw each.
    std::mt19937 generator(seed);
    for (std::int64_t top = passing - count; top < passing; ++top) {
      const std::int64_t place = Below(generator, top + 1);
      places.push_back(std::find(places.begin(), places.end(), place) == places.end() ? place
                                                                                      : top);
    }
    std::sort(places.begin(), places.end());
  }
  return ScanTickets(filter, k, highest, drawn, 0, places).picked;
}
