#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>

#include "history/Draw.h"

// A pick of a game's k different numbers (five of the default game's 1..30) in
// the order drawn, and its bonus numbers for a game with a bonus drawing. It
// reads as a container of the k numbers alone.
struct NumberSet {
  std::array<std::uint8_t, MaxDrawn> numbers{};
  std::uint8_t count = DefaultDrawn;
  std::array<std::uint8_t, MaxBonus> bonus{};
  std::uint8_t bonusCount = 0;

  constexpr std::size_t size() const { return count; }
  constexpr std::uint8_t& operator[](std::size_t i) { return numbers[i]; }
  constexpr std::uint8_t operator[](std::size_t i) const { return numbers[i]; }
  constexpr std::uint8_t* begin() { return numbers.data(); }
  constexpr std::uint8_t* end() { return numbers.data() + count; }
  constexpr const std::uint8_t* begin() const { return numbers.data(); }
  constexpr const std::uint8_t* end() const { return numbers.data() + count; }
  constexpr std::uint8_t front() const { return numbers[0]; }
  constexpr std::uint8_t back() const { return numbers[count - 1]; }
  constexpr std::span<const std::uint8_t> Bonus() const { return {bonus.data(), bonusCount}; }

  friend constexpr auto operator<=>(const NumberSet&, const NumberSet&) = default;
};
