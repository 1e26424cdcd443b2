#include "analysis/OverdueRating.h"

#include <algorithm>

OverdueRating RateOverdue(const DrawHistory& history) {
  const int highest = GameOf(history).of;
  // Rows before this one lie before a short history's first draw.
  const int firstHeld = NextDrawRow - history.DrawCount;
  std::array<double, MaxNumber + 1> weighted{};
  for (int band = 1; band <= 5; ++band) {
    std::array<int, MaxNumber + 1> counts{};
    for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
      for (auto number : history.RecentDraws[row].Numbers()) ++counts[number];
    const int rows = WindowStart[band + 1] - WindowStart[band];
    const int held = std::clamp(WindowStart[band + 1] - firstHeld, 0, rows);
    if (held == 0) continue;
    for (int n = 1; n <= highest; ++n)
      weighted[n] += held == rows ? static_cast<double>(band) * counts[n] / BandDivisor[band]
                                  : static_cast<double>(band) * counts[n] /
                                        (BandDivisor[band] * static_cast<double>(held) / rows);
  }

  const auto numbers = std::next(weighted.begin());
  const auto end = numbers + highest;
  const double largest = *std::max_element(numbers, end);
  const double smallest = *std::min_element(numbers, end);
  OverdueRating rating;
  for (int n = 1; n <= highest; ++n) rating.OverdueScores[n] = largest - weighted[n];
  rating.OverdueRange = largest - smallest;
  return rating;
}

std::array<int, MaxNumber + 1> WeightedHits(std::span<const Draw, RecentRows> rows) {
  std::array<int, MaxNumber + 1> weighted{};
  for (int band = 1; band <= 5; ++band) {
    const int perHit = WeightedHitScale * band / BandDivisor[band];
    for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
      for (auto number : rows[row - 1].Numbers()) weighted[number] += perHit;
  }
  return weighted;
}
