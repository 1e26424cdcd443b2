#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"

using ConjunctionCountTable = std::array<std::int16_t, 31>;

struct Conjunctions {
  ConjunctionCountTable ConjunctionCounts{};  // entry of the tested number is 0
  std::int16_t DrawnCount = 0;
};

struct ConjunctionRange {
  std::int16_t LargestConjunction = 1;  // never below 1
  std::int16_t SmallestConjunction = 0;
};

Conjunctions CountConjunctions(const DrawHistory& history, int testedNumber, int window);
ConjunctionRange ConjunctionExtremes(const ConjunctionCountTable& counts, int testedNumber);
