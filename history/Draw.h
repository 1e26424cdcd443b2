#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The most numbers a game draws, the highest number it may have, and the most
// bonus numbers drawn beside them.
inline constexpr int MaxDrawn = 7;
inline constexpr int MaxNumber = 70;
inline constexpr int MaxBonus = 2;

// The default game's five of 30, for every draw made without a game.
inline constexpr int DefaultDrawn = 5;
inline constexpr int DefaultHighest = 30;

// A drawing of `count` distinct numbers in ascending order, and its bonus
// numbers; zeros stand for a drawing that has no numbers yet.
struct Draw {
  std::array<std::uint8_t, MaxDrawn> numbers{};
  std::uint8_t count = DefaultDrawn;
  std::array<std::uint8_t, MaxBonus> bonus{};
  std::uint8_t bonusCount = 0;

  constexpr std::span<const std::uint8_t> Numbers() const& { return {numbers.data(), count}; }
  constexpr std::span<const std::uint8_t> Bonus() const& { return {bonus.data(), bonusCount}; }
  // A span of a temporary draw would outlive it (a range-for over one does).
  std::span<const std::uint8_t> Numbers() const&& = delete;
  std::span<const std::uint8_t> Bonus() const&& = delete;

  constexpr bool Contains(int n) const {
    for (auto v : Numbers())
      if (v == n) return true;
    return false;
  }
  constexpr bool IsEmpty() const {
    for (auto v : Numbers())
      if (v != 0) return false;
    return true;
  }
  friend constexpr bool operator==(const Draw&, const Draw&) = default;
};

// A drawing with no numbers yet, of a game drawing `count` numbers and `bonusCount` bonus ones.
constexpr Draw EmptyDraw(int count, int bonusCount = 0) {
  Draw draw;
  draw.count = static_cast<std::uint8_t>(count);
  draw.bonusCount = static_cast<std::uint8_t>(bonusCount);
  return draw;
}

// The rule every drawing of the default game keeps, in the words of the messages that quote it.
inline constexpr std::string_view DrawRule = "five different numbers 1..30 in ascending order";

// A number a drawing of the default game may hold, 1..30.
constexpr bool IsDrawNumber(std::int64_t n) {
  return n >= 1 && n <= DefaultHighest;
}

// Whether the numbers are `count` different ones of 1..highest in ascending order
// and the bonus numbers `bonusCount` of 1..bonusHighest; a draw of another length fails.
constexpr bool IsValidDraw(const Draw& draw, int count, int highest, int bonusCount = 0,
                           int bonusHighest = 0) {
  if (draw.count != count || draw.bonusCount != bonusCount) return false;
  int previous = 0;
  for (auto n : draw.Numbers()) {
    if (n <= previous || n > highest) return false;
    previous = n;
  }
  for (auto b : draw.Bonus())
    if (b < 1 || b > bonusHighest) return false;
  return true;
}

// Whether the draw keeps the DrawRule.
constexpr bool IsValidDraw(const Draw& draw) {
  return IsValidDraw(draw, DefaultDrawn, DefaultHighest);
}

// The numbers as "6, 9, 19, 24, 26"; numbers read from a file or store that break
// the rule are shown as they are.
std::string NumbersText(const Draw& draw);
std::string NumbersText(std::span<const std::int64_t> numbers);
