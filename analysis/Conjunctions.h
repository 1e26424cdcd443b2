#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"

// Entry n (1..N) counts the draws holding n beside the tested number.
using ConjunctionCountTable = std::array<std::int16_t, MaxNumber + 1>;

struct Conjunctions {
  ConjunctionCountTable ConjunctionCounts{};  // entry of the tested number is 0
  std::int16_t DrawnCount = 0;
};

struct ConjunctionRange {
  std::int16_t LargestConjunction = 1;  // never below 1
  std::int16_t SmallestConjunction = 0;
};

Conjunctions CountConjunctions(const DrawHistory& history, int testedNumber, int window);
// Over numbers 1..highest but the tested one.
ConjunctionRange ConjunctionExtremes(const ConjunctionCountTable& counts, int testedNumber,
                                     int highest = DefaultHighest);
