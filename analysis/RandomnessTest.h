#pragma once

#include <array>
#include <vector>

#include "analysis/FrequencyCounts.h"
#include "history/DrawHistory.h"

inline constexpr int WholeArchiveWindow = 6;

// One number's count against what a fair draw gives.
struct NumberFit {
  int number = 0;
  int count = 0;
  double expected = 0;
  // (count - expected) over the count's standard deviation under a fair draw,
  // sqrt(expected x (N - k)/N), 25/30 for five of 30: near 0, beyond 2 or -2
  // about once in twenty.
  double residual = 0;
  int currentSkip = 0;  // draws since its last drawing, over the whole archive
  // The chance that a fair draw keeps a number away that long or longer.
  double skipProbability = 1;
};

// The chi-square goodness-of-fit test of the N counts against a fair draw.
struct RandomnessTest {
  int draws = 0;
  double statistic = 0;
  int degreesOfFreedom = 29;
  double pValue = 1;
  int drawn = DefaultDrawn;        // k of the game
  int highest = DefaultHighest;    // N of the game
  std::vector<NumberFit> numbers;  // numbers 1..N in order
};

// TestCounts's statistic alone, as a simulation asks it of every fair history.
double ScaledPearson(const NumberCounts& counts, int draws, int k, int n);

// The test of counts over `draws` drawings of k numbers of 1..N. Each drawing
// holds k different numbers, so the counts move together: the Pearson sum is
// scaled by (N - 1) / (N - k), 29/25 for five of 30, which makes it chi-square
// with N - 1 degrees of freedom. No drawings give the statistic 0 and the
// p-value 1.
RandomnessTest TestCounts(const NumberCounts& counts, int draws, int k = DefaultDrawn,
                          int n = DefaultHighest);

// The test of window 1..5 (the rows of RecentDraws) or 6 (the whole archive),
// with every number's current skip, for the history's game.
RandomnessTest TestRandomness(const DrawHistory& history, int window);

// Draws since each number 1..N last came (index 0 unused); the archive's
// length for a number never drawn.
std::array<int, MaxNumber + 1> CurrentSkips(const DrawHistory& history);
