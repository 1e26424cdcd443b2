#include "analysis/RandomSet.h"

namespace {

// Rejection sampling on the raw 32-bit output: unlike the standard
// distributions, the result is the same with every standard library.
std::uint32_t UniformBelow(std::mt19937& generator, std::uint32_t bound) {
  const std::uint64_t range = std::uint64_t{1} << 32;
  const std::uint64_t limit = range - range % bound;
  std::uint64_t value;
  do {
    value = generator();
  } while (value >= limit);
  return static_cast<std::uint32_t>(value % bound);
}

bool Holds(const std::uint8_t* first, int count, std::uint8_t value) {
  for (int i = 0; i < count; ++i)
    if (first[i] == value) return true;
  return false;
}

// Fills `count` places with different numbers of 1..highest, none of `others`.
void FillDifferent(std::mt19937& generator, std::uint8_t* places, int count, int highest,
                   std::span<const std::uint8_t> others = {}) {
  for (int position = 0; position < count; ++position) {
    std::uint8_t value;
    do {
      value = static_cast<std::uint8_t>(
          UniformBelow(generator, static_cast<std::uint32_t>(highest)) + 1);
    } while (Holds(places, position, value) ||
             Holds(others.data(), static_cast<int>(others.size()), value));
    places[position] = value;
  }
}

}  // namespace

NumberSet MakeRandomSet(const TimeOfDay& time, const Game& game) {
  const auto hundredthsOfDay = static_cast<std::uint32_t>(
      ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 100 + time.hundredths);
  std::mt19937 generator(hundredthsOfDay);
  return DrawRandomSet(generator, game, true);
}

NumberSet DrawRandomSet(std::mt19937& generator, const Game& game, bool withBonus) {
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game.numbers);
  FillDifferent(generator, set.numbers.data(), game.numbers, game.of);
  if (!withBonus || game.bonusNumbers == 0) return set;
  set.bonusCount = static_cast<std::uint8_t>(game.bonusNumbers);
  // One more of the main pool differs from the numbers; an own pool only among its own.
  if (game.bonusOf == 0)
    FillDifferent(generator, set.bonus.data(), game.bonusNumbers, game.of,
                  {set.numbers.data(), set.count});
  else
    FillDifferent(generator, set.bonus.data(), game.bonusNumbers, game.bonusOf);
  return set;
}
