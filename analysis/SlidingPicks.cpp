#include "analysis/SlidingPicks.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "analysis/OverdueRating.h"

namespace {

// The weight of a hit in band 1..5 of the 200 draws before, as WeightedHits gives it.
constexpr int PerHitOf(int band) {
  return band == 0 ? 0 : WeightedHitScale * band / BandDivisor[band];
}
constexpr std::array<int, 6> PerHit{PerHitOf(0), PerHitOf(1), PerHitOf(2),
                                    PerHitOf(3), PerHitOf(4), PerHitOf(5)};

constexpr int NumberMask = 127;
constexpr int ScoreStep = NumberMask + 1;
constexpr int NoNumber = std::numeric_limits<int>::min();

constexpr int NumberOf(int key) {
  return NumberMask - (key & NumberMask);
}

// Besides the k best, the next few are kept in sight.
constexpr int Spare = 3;
// Floors tried below the (k + 3)-th best before all N are ranked.
constexpr int Steps = 3;
// Up to this many more than k are dropped one by one, the lowest first.
constexpr int Excess = 3;
// Up to this many are ranked by counting, more by a partial sort.
constexpr int Few = 8;

}  // namespace

inline void SlidingPicks::Add(int drawing, int weight) {
  const Draw& draw = history_.DrawArchive[static_cast<std::size_t>(drawing)];
  const int step = weight * ScoreStep;
  for (int i = 0; i < draw.count; ++i) key_[draw.numbers[i]] += step;
}

SlidingPicks::SlidingPicks(const DrawHistory& history, Strategy strategy, int window, int first)
    : history_(history),
      game_(GameOf(history)),
      strategy_(strategy),
      span_(LookBack(strategy, window)),
      drawing_(first) {
  if (strategy_ == Strategy::Random) return;
  key_.fill(NoNumber);
  for (int number = 1; number <= game_.of; ++number) key_[number] = NumberMask - number;
  if (strategy_ == Strategy::Overdue) {
    // Row r (1..200) of the draws before `first` is drawing first - 201 + r.
    for (int band = 1; band <= 5; ++band)
      for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
        Add(first - RecentRows - 1 + row, -PerHit[band]);
  } else {
    const int weight = strategy_ == Strategy::Hot ? 1 : -1;
    for (int drawing = first - span_; drawing < first; ++drawing) Add(drawing, weight);
  }
  Select(NoNumber + 1);
}

int SlidingPicks::CountAtLeast(int key) const {
  // Over a whole number of words either way, which a compiler counts several at a time.
  int count = 0;
  if (game_.of < Short) {
    for (int number = 0; number < Short; ++number) count += key_[number] >= key ? 1 : 0;
  } else {
    for (const int k : key_) count += k >= key ? 1 : 0;
  }
  return count;
}

void SlidingPicks::Select(int floor) {
  std::array<int, Keys> near;
  int count = 0;
  for (int number = 1; number <= game_.of; ++number) {
    near[count] = key_[number];
    count += key_[number] >= floor ? 1 : 0;
  }
  const int k = game_.numbers;
  if (count == k) {
    threshold_ = floor;
    Keep(near.data());
    return;
  }
  if (count <= k + Excess) {
    // A few too many: the lowest taken away one by one, the last the (k + 1)-th best.
    int dropped = 0;
    while (count > k) {
      int lowest = 0;
      for (int i = 1; i < count; ++i) lowest = near[i] < near[lowest] ? i : lowest;
      dropped = near[lowest];
      near[lowest] = near[--count];
    }
    const int kth = *std::min_element(near.begin(), near.begin() + k);
    threshold_ = kth - (kth - dropped) / 2;
    Keep(near.data());
    return;
  }
  std::array<int, Keys> best;
  const int held = std::min(k + Spare, count);
  if (count <= Few) {
    // Each key's place is the number of keys above it: no branch to mispredict.
    for (int i = 0; i < count; ++i) {
      int above = 0;
      for (int j = 0; j < count; ++j) above += near[j] > near[i] ? 1 : 0;
      best[above] = near[i];
    }
  } else {
    // The best so far, best first: past the first few, most keys fall short of them all.
    int filled = 0;
    for (int i = 0; i < count; ++i) {
      const int key = near[i];
      if (filled == held && key < best[held - 1]) continue;
      int at = filled < held ? filled++ : held - 1;
      for (; at > 0 && best[at - 1] < key; --at) best[at] = best[at - 1];
      best[at] = key;
    }
  }
  // Halfway between the k-th best and the next, small moves of either keep the k.
  threshold_ = best[k - 1] - (best[k - 1] - best[k]) / 2;
  guard_ = best[held - 1];
  Keep(best.data());
}

void SlidingPicks::Keep(const int* keys) {
  best_ = {};
  for (int i = 0; i < game_.numbers; ++i) {
    const int number = NumberOf(keys[i]);
    top_[i] = number;
    best_[number >> 6] |= std::uint64_t{1} << (number & 63);
  }
}

void SlidingPicks::Slide() {
  const int d = drawing_;
  if (strategy_ == Strategy::Overdue) {
    Add(d - RecentRows, PerHit[1]);  // row 1 leaves
    // The first row of bands 2..5 becomes the last of the band before.
    for (int band = 2; band <= 5; ++band)
      Add(d - RecentRows - 1 + WindowStart[band], PerHit[band] - PerHit[band - 1]);
    Add(d, -PerHit[5]);  // the drawing just past enters as row 200
  } else {
    const int weight = strategy_ == Strategy::Hot ? 1 : -1;
    Add(d - span_, -weight);
    Add(d, weight);
  }
  ++drawing_;
  const int k = game_.numbers;
  int kept = 0;
  for (int i = 0; i < k; ++i) kept += key_[top_[i]] >= threshold_ ? 1 : 0;
  const int above = CountAtLeast(threshold_);
  if (kept == k && above == k) return;
  if (above >= k) {
    Select(threshold_);
    return;
  }
  // Lower and lower floors, each as far again below the k-th best as the last.
  int floor = guard_;
  for (int step = 0; step < Steps; ++step) {
    if (CountAtLeast(floor) >= k) {
      Select(floor);
      return;
    }
    floor -= std::max(threshold_ - floor, ScoreStep);
  }
  Select(NoNumber + 1);
}

void SlidingPicks::Advance() {
  if (picked_) Slide();
  picked_ = true;
}

NumberSet SlidingPicks::Next(std::mt19937& generator) {
  if (strategy_ == Strategy::Random) return DrawRandomSet(generator, game_);
  Advance();
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game_.numbers);
  int at = 0;
  for (std::size_t word = 0; word < best_.size(); ++word)
    for (std::uint64_t left = best_[word]; left != 0; left &= left - 1)
      set[at++] = static_cast<std::uint8_t>(64 * word + std::countr_zero(left));
  return set;
}

NumberBits SlidingPicks::NextBits(std::mt19937& generator) {
  if (strategy_ == Strategy::Random) {
    NumberBits bits{};
    for (const auto number : DrawRandomSet(generator, game_))
      bits[number >> 6] |= std::uint64_t{1} << (number & 63);
    return bits;
  }
  Advance();
  return best_;
}
