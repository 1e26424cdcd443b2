#pragma once

#include <array>
#include <span>

#include "history/DrawHistory.h"

struct OverdueRating {
  std::array<double, 31> OverdueScores{};  // numbers 1..30; index 0 unused
  double OverdueRange = 0;
};

OverdueRating RateOverdue(const DrawHistory& history);

// The weighted frequency of every number over 200 consecutive draws, oldest
// first (rows 1..200 of RecentDraws), in exact 300ths of RateOverdue's F(n):
// equal ratings compare equal, which a ranking with ties needs.
inline constexpr int WeightedHitScale = 300;
std::array<int, 31> WeightedHits(std::span<const Draw, RecentRows> rows);
