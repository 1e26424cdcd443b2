#pragma once

#include <array>
#include <cstdint>
#include <random>

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// Five different numbers 1..30 in the order drawn.
using NumberSet = std::array<std::uint8_t, 5>;

// The generator is seeded afresh from the time of day for every set, so two
// sets made within the same hundredth of a second are equal.
NumberSet MakeRandomSet(const TimeOfDay& time);

// The next set of five different numbers from a generator; the same sets with
// every standard library.
NumberSet DrawRandomSet(std::mt19937& generator);
