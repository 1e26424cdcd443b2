#pragma once

#include "analysis/NullDistribution.h"

// The laws of the simulated statistics of the randomness tests (frequency,
// pairs, gaps, sums) for `draws` fair drawings of k of 1..N, from `simulations`
// fair histories of a fixed seed, so that a report is the same every time. The
// four come from the same histories, made once per game, length and size and
// kept for the program's run.
struct SimulatedNulls {
  NullDistribution frequency;
  NullDistribution pairs;
  NullDistribution gaps;
  NullDistribution sums;
};

inline constexpr int DefaultSimulations = 20000;
inline constexpr int FewestSimulations = 2000;

// 20,000 fair histories, or fewer for histories so long that as many would keep
// the user waiting (about 4 x 10^8 numbers and pairs in all), never below 2,000;
// 20,000 up to some 1,300 drawings of five numbers.
int SimulationsFor(int k, int draws);

const SimulatedNulls& SimulatedNullsOf(int k, int n, int draws,
                                       int simulations = DefaultSimulations);
