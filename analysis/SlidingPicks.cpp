#include "analysis/SlidingPicks.h"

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
}

bool SlidingPicks::Picked(int number) const {
  // Keys are all different: the number is among the k best when at most k keys,
  // its own among them, are as high. Over a whole number of words either way,
  // which a compiler counts several at a time.
  const int key = key_[number];
  int asHigh = 0;
  if (game_.of < Short) {
    for (int n = 0; n < Short; ++n) asHigh += key_[n] >= key ? 1 : 0;
  } else {
    for (const int k : key_) asHigh += k >= key ? 1 : 0;
  }
  return asHigh <= game_.numbers;
}

void SlidingPicks::Advance() {
  if (!picked_) {
    picked_ = true;
    return;
  }
  const int d = drawing_++;
  if (strategy_ == Strategy::Random) return;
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
}

NumberSet SlidingPicks::Next(std::mt19937& generator) {
  Advance();
  if (strategy_ == Strategy::Random) return DrawRandomSet(generator, game_);
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game_.numbers);
  int at = 0;
  for (int number = 1; number <= game_.of; ++number)
    if (Picked(number)) set[at++] = static_cast<std::uint8_t>(number);
  return set;
}

int SlidingPicks::NextMatches(std::mt19937& generator) {
  Advance();
  const Draw& draw = history_.DrawArchive[static_cast<std::size_t>(drawing_)];
  int matched = 0;
  if (strategy_ == Strategy::Random) {
    std::array<std::uint64_t, 2> bits{};
    for (const auto number : DrawRandomSet(generator, game_))
      bits[number >> 6] |= std::uint64_t{1} << (number & 63);
    for (const auto number : draw.Numbers())
      matched += static_cast<int>((bits[number >> 6] >> (number & 63)) & 1);
    return matched;
  }
  for (const auto number : draw.Numbers()) matched += Picked(number) ? 1 : 0;
  return matched;
}
