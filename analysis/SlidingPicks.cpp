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
  for (int drawing = first - span_; drawing < first; ++drawing) Add(drawing, 1);
  counts_.emplace(score_, game_.of, span_);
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
  } else if (counts_) {
    for (const auto number : history_.DrawArchive[static_cast<std::size_t>(d - span_)].Numbers())
      counts_->Decrement(number);
    for (const auto number : history_.DrawArchive[static_cast<std::size_t>(d)].Numbers())
      counts_->Increment(number);
  }
  ++drawing_;
}

NumberSet SlidingPicks::Next(std::mt19937& generator) {
  if (picked_) Slide();
  picked_ = true;
  if (strategy_ == Strategy::Random) return DrawRandomSet(generator, game_);
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game_.numbers);
  if (counts_) {
    counts_->Take(game_.numbers, strategy_ == Strategy::Hot, set.begin());
    std::sort(set.begin(), set.end());
    return set;
  }
  // The k best so far, best first. Numbers come in ascending order, so a later
  // number of equal score never beats an earlier one: as a stable sort ranks them.
  const int k = game_.numbers;
  std::array<int, MaxDrawn> best{};
  int held = 0;
  for (int number = 1; number <= game_.of; ++number) {
    const int score = score_[number];
    if (held == k && score <= score_[best[k - 1]]) continue;
    int at = held < k ? held++ : k - 1;
    for (; at > 0 && score_[best[at - 1]] < score; --at) best[at] = best[at - 1];
    best[at] = number;
  }
  for (int i = 0; i < k; ++i) set[i] = static_cast<std::uint8_t>(best[i]);
  std::sort(set.begin(), set.end());
  return set;
}
