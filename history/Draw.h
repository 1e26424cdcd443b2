#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The rule every drawing with numbers keeps, in the words of the messages that quote it.
inline constexpr std::string_view DrawRule = "five different numbers 1..30 in ascending order";

// A number a drawing may hold, 1..30.
constexpr bool IsDrawNumber(std::int64_t n) {
  return n >= 1 && n <= 30;
}

// Whether the draw keeps the DrawRule.
constexpr bool IsValidDraw(const Draw& draw) {
  int previous = 0;
  for (auto n : draw.numbers) {
    if (n <= previous || !IsDrawNumber(n)) return false;
    previous = n;
  }
  return true;
}

// The numbers as "6, 9, 19, 24, 26"; numbers read from a file or store that break
// the rule are shown as they are.
std::string NumbersText(const Draw& draw);
std::string NumbersText(const std::array<std::int64_t, 5>& numbers);
