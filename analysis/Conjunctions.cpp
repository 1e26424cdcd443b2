#include "analysis/Conjunctions.h"

Conjunctions CountConjunctions(const DrawHistory& history, int testedNumber, int window) {
  Conjunctions result;
  auto& counts = result.ConjunctionCounts;
  for (int row = WindowStart[window]; row <= RecentRows; ++row) {
    const Draw& draw = history.RecentDraws[row];
    for (auto number : draw.Numbers()) {
      if (number != testedNumber) continue;
      for (auto other : draw.Numbers()) ++counts[other];
      break;
    }
  }
  result.DrawnCount = counts[testedNumber];
  counts[testedNumber] = 0;
  return result;
}

ConjunctionRange ConjunctionExtremes(const ConjunctionCountTable& counts, int testedNumber,
                                     int highest) {
  std::int16_t largest = 1;
  std::int16_t smallest = 32000;
  for (int n = 1; n <= highest; ++n) {
    if (n == testedNumber) continue;
    if (counts[n] > largest) largest = counts[n];
    if (counts[n] < smallest) smallest = counts[n];
  }
  return {largest, smallest};
}
