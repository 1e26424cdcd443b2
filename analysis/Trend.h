#pragma once

#include <cstdint>
#include <vector>

#include "history/DrawHistory.h"
#include "history/Game.h"

inline constexpr int TrendMaximumDraws = 600;

struct TrendResult {
  // Whole ints: a game drawn twice a day holds more drawings than 16 bits count.
  int TrendDrawCount = 0;
  int TrendLast = 0;
  std::vector<std::int16_t> TrendSeries;
};

// How far the trend rises for a drawing holding the number and falls for one
// that does not: N - k and k in their lowest terms, so that a number drawn as
// often as a fair draw gives (k times in N) keeps the value level; 5 and 1 for
// five of 30.
struct TrendSteps {
  int rise = 5;
  int fall = 1;
};
TrendSteps TrendStepsOf(const Game& game);

// From start draw s to end e (one past the last draw), at most 600 draws, with
// the steps of the history's game.
TrendResult ComputeTrend(const DrawHistory& history, int testedNumber, int start, int end);
