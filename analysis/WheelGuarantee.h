#pragma once

#include <cstdint>

// A wheel's promise: whenever `ifDrawn` of the drawn numbers are among the chosen
// ones, at least one ticket holds `matched` of them (2 <= matched <= ifDrawn <= k).
struct WheelGuarantee {
  int matched = 3;
  int ifDrawn = 3;

  friend constexpr bool operator==(const WheelGuarantee&, const WheelGuarantee&) = default;
};

// The most numbers a wheel may be built on: the numbers are bits of one 64-bit mask.
inline constexpr int MostWheelNumbers = 40;
// The most `ifDrawn`-sets of the chosen numbers the search keeps a count for.
inline constexpr std::int64_t MostWheelSubsets = 2'600'000;
// The most tickets a full wheel (every k-set of the chosen numbers) may hold.
inline constexpr std::int64_t MostFullWheelTickets = 200'000;
