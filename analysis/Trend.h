#pragma once

#include <cstdint>
#include <vector>

#include "history/DrawHistory.h"

inline constexpr int TrendMaximumDraws = 600;

struct TrendResult {
  std::int16_t TrendDrawCount = 0;
  std::int16_t TrendLast = 0;
  std::vector<std::int16_t> TrendSeries;
};

// From start draw s to end e (one past the last draw), at most 600 draws.
TrendResult ComputeTrend(const DrawHistory& history, int testedNumber, int start, int end);
