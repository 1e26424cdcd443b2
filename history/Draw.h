#pragma once

#include <array>
#include <cstdint>

// Five distinct numbers 1..30 in ascending order; five zeros stand for a
// drawing that has no numbers yet.
struct Draw {
  std::array<std::uint8_t, 5> numbers{};

  constexpr bool Contains(int n) const {
    for (auto v : numbers)
      if (v == n) return true;
    return false;
  }
  constexpr bool IsEmpty() const {
    for (auto v : numbers)
      if (v != 0) return false;
    return true;
  }
  friend constexpr bool operator==(const Draw&, const Draw&) = default;
};
