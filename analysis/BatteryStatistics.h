#pragma once

#include <vector>

#include "analysis/DrawSample.h"

// The statistics of the randomness tests whose law is found by simulation, for
// one game of k of 1..N: the classes they pool into are worked out once, so
// that a statistic costs no more than a pass over the drawings.
class BatteryStatistics {
 public:
  BatteryStatistics(int k, int n);

  // The Pearson sum of the N counts, scaled by (N - 1) / (N - k).
  double Frequency(const DrawSample& sample) const;
  // The Pearson sum of the C(N, 2) pairs' counts against D k (k - 1) / (N (N - 1)) each.
  double Pairs(const DrawSample& sample);
  // The Pearson sum of the gaps between each number's drawings (1 = drawn again
  // in the next drawing), pooled into classes, against the geometric law p = k / N.
  double Gaps(const DrawSample& sample) const;
  // The Pearson sum of the drawings' sums, pooled into classes, against their exact law.
  double Sums(const DrawSample& sample) const;

  static constexpr int Classes = 6;

 private:
  int k_;
  int n_;
  int smallestSum_;
  std::vector<int> sumClass_;      // entry s - smallestSum_
  std::vector<double> sumChance_;  // of each class
  std::vector<int> gapClass_;      // entry g; longer gaps fall in the last class
  std::vector<double> gapChance_;  // of each class
  std::vector<int> pairCounts_;    // entry a x (N + 1) + b; all 0 between calls
};
