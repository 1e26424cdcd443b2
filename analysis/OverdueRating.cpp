#include "analysis/OverdueRating.h"

#include <algorithm>

OverdueRating RateOverdue(const DrawHistory& history) {
  std::array<double, 31> weighted{};
  for (int band = 1; band <= 5; ++band) {
    std::array<int, 31> counts{};
    for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
      for (auto number : history.RecentDraws[row].Numbers()) ++counts[number];
    for (int n = 1; n <= 30; ++n)
      weighted[n] += static_cast<double>(band) * counts[n] / BandDivisor[band];
  }

  const auto numbers = std::next(weighted.begin());
  const double largest = *std::max_element(numbers, weighted.end());
  const double smallest = *std::min_element(numbers, weighted.end());
  OverdueRating rating;
  for (int n = 1; n <= 30; ++n) rating.OverdueScores[n] = largest - weighted[n];
  rating.OverdueRange = largest - smallest;
  return rating;
}

std::array<int, 31> WeightedHits(std::span<const Draw, RecentRows> rows) {
  std::array<int, 31> weighted{};
  for (int band = 1; band <= 5; ++band) {
    const int perHit = WeightedHitScale * band / BandDivisor[band];
    for (int row = WindowStart[band]; row < WindowStart[band + 1]; ++row)
      for (auto number : rows[row - 1].Numbers()) weighted[number] += perHit;
  }
  return weighted;
}
