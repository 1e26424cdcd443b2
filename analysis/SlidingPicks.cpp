#include "analysis/SlidingPicks.h"

#include <algorithm>
#include <numeric>

#include "analysis/OverdueRating.h"

namespace {

// The weight of a hit in band 1..5 of the 200 draws before, as WeightedHits gives it.
constexpr int PerHit(int band) {
  return WeightedHitScale * band / BandDivisor[band];
}

}  // namespace

SlidingPicks::SlidingPicks(const DrawHistory& history, Strategy strategy, int window, int first)
    : history_(history),
      game_(GameOf(history)),
      strategy_(strategy),
      span_(LookBack(strategy, window)),
      drawing_(first) {
  if (strategy_ == Strategy::Random) return;
  if (strategy_ == Strategy::Overdue) {
    // Row r (1..200) of the draws before `first` is drawing first - 201 + r.
    for (int band = 1; band <= 5; ++band)
      for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
        Add(first - RecentRows - 1 + row, -PerHit(band));
    return;
  }
  const int sign = strategy_ == Strategy::Hot ? 1 : -1;
  for (int drawing = first - span_; drawing < first; ++drawing) Add(drawing, sign);
}

void SlidingPicks::Add(int drawing, int weight) {
  for (const auto number : history_.DrawArchive[static_cast<std::size_t>(drawing)].Numbers())
    score_[number] += weight;
}

void SlidingPicks::Slide() {
  const int d = drawing_;
  if (strategy_ == Strategy::Overdue) {
    Add(d - RecentRows, PerHit(1));  // row 1 leaves
    // The first row of bands 2..5 becomes the last of the band before.
    for (int band = 2; band <= 5; ++band)
      Add(d - RecentRows - 1 + WindowStart[band], PerHit(band) - PerHit(band - 1));
    Add(d, -PerHit(5));  // the drawing just past enters as row 200
  } else if (strategy_ != Strategy::Random) {
    const int sign = strategy_ == Strategy::Hot ? 1 : -1;
    Add(d - span_, -sign);
    Add(d, sign);
  }
  ++drawing_;
}

NumberSet SlidingPicks::Next(std::mt19937& generator) {
  if (picked_) Slide();
  picked_ = true;
  if (strategy_ == Strategy::Random) return DrawRandomSet(generator, game_);
  std::array<int, MaxNumber> numbers{};
  const auto end = numbers.begin() + game_.of;
  std::iota(numbers.begin(), end, 1);
  // The k of highest score, among equal scores the smaller number: as a stable sort gives.
  std::partial_sort(numbers.begin(), numbers.begin() + game_.numbers, end, [&](int a, int b) {
    return score_[a] != score_[b] ? score_[a] > score_[b] : a < b;
  });
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game_.numbers);
  for (int k = 0; k < game_.numbers; ++k) set[k] = static_cast<std::uint8_t>(numbers[k]);
  std::sort(set.begin(), set.end());
  return set;
}
