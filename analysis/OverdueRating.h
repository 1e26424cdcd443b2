#pragma once

#include <array>

#include "history/DrawHistory.h"

struct OverdueRating {
  std::array<double, 31> OverdueScores{};  // numbers 1..30; index 0 unused
  double OverdueRange = 0;
};

OverdueRating RateOverdue(const DrawHistory& history);
