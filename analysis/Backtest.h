#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/RandomSet.h"
#include "analysis/Strategy.h"
#include "history/DrawHistory.h"

// Tiers first..last of matches, pooled into one group of the chi-square test.
struct TierGroup {
  int first = 0;
  int last = 0;
  int observed = 0;
  double expected = 0;
};

// The chi-square test of counts per tier against expected counts. From the
// top tier down, each tier is pooled into the one below until the group
// expects at least 5; a remainder at the bottom joins the group above it.
// Fewer than two groups leave no degrees of freedom and no p-value.
struct PooledTest {
  std::vector<TierGroup> groups;  // lowest tiers first
  double statistic = 0;
  int degreesOfFreedom = 0;
  std::optional<double> pValue;
};
// Tiers 0..size - 1 of matches; the default game's 0..5 by the first form.
PooledTest PoolAndTest(std::span<const int> observed, std::span<const double> expected);
PooledTest PoolAndTest(const std::array<int, 6>& observed, const std::array<double, 6>& expected);

struct Backtest {
  int firstDrawing = 0;  // archive index of the first drawing tested
  int drawings = 0;
  int numbers = DefaultDrawn;                         // k of the game: entries 0..k are used
  std::array<int, MaxDrawn + 1> matchCounts{};        // entry j: drawings that matched j of k
  std::array<double, MaxDrawn + 1> expectedCounts{};  // the same under a fair draw
  std::optional<double> meanMatches;                  // none without drawings
  double expectedMeanMatches = 0;                     // k x k / N: 5 x 5 / 30
  int totalMatches = 0;
  // The chance that fair draws match totalMatches or more over as many drawings: the
  // test of the mean. None without drawings.
  std::optional<double> pValue;
  PooledTest shape;  // the chi-square test of how the drawings spread over the tiers
};

// The strategy's k numbers for the drawing at archive index `drawing`,
// from the LookBack(strategy, window) draws before it alone; ties go to the
// smaller number. Random takes the generator's next set.
NumberSet PickNumbers(const DrawHistory& history, Strategy strategy, int window, int drawing,
                      std::mt19937& generator);

// Every drawing with a full look-back before it, window 1..5.
Backtest RunBacktest(const DrawHistory& history, Strategy strategy, int window, std::uint32_t seed);
// The drawings at archive indices first..end - 1 that have a full look-back before them.
Backtest RunBacktestOver(const DrawHistory& history, Strategy strategy, int window,
                         std::uint32_t seed, int first, int end);
