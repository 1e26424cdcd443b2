#pragma once

#include <array>
#include <span>

#include "history/DrawHistory.h"

struct OverdueRating {
  std::array<double, MaxNumber + 1> OverdueScores{};  // numbers 1..N; index 0 unused
  double OverdueRange = 0;
};

// Each band's hits weigh its weight over its divisor; a band of a history shorter
// than 200 draws that holds fewer drawings than rows has its divisor cut in the
// same proportion, so that the term stays a frequency per drawing held.
OverdueRating RateOverdue(const DrawHistory& history);

// The weighted frequency of every number over 200 consecutive draws, oldest
// first (rows 1..200 of RecentDraws), in exact 300ths of RateOverdue's F(n):
// equal ratings compare equal, which a ranking with ties needs.
inline constexpr int WeightedHitScale = 300;
std::array<int, MaxNumber + 1> WeightedHits(std::span<const Draw, RecentRows> rows);
