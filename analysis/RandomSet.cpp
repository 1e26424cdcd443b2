#include "analysis/RandomSet.h"

#include <array>

namespace {

// Rejection sampling on the raw 32-bit output: unlike the standard
// distributions, the result is the same with every standard library.
class UniformBelow {
 public:
  explicit UniformBelow(std::uint32_t bound) : bound_(bound), limit_(Range - Range % bound) {}

  std::uint32_t operator()(std::mt19937& generator) const {
    std::uint64_t value;
    do {
      value = generator();
    } while (value >= limit_);
    // The value is below 2^32: a 32-bit division gives the same remainder, faster.
    return static_cast<std::uint32_t>(value) % bound_;
  }

 private:
  static constexpr std::uint64_t Range = std::uint64_t{1} << 32;
  std::uint32_t bound_;
  std::uint64_t limit_;
};

// Bit n % 64 of word n / 64 for number n.
using Taken = std::array<std::uint64_t, 2>;

constexpr bool Holds(const Taken& taken, std::uint8_t value) {
  return ((taken[value >> 6] >> (value & 63)) & 1) != 0;
}

constexpr void Take(Taken& taken, std::uint8_t value) {
  taken[value >> 6] |= std::uint64_t{1} << (value & 63);
}

// Fills `count` places with different numbers of 1..highest, none of `others`.
void FillDifferent(std::mt19937& generator, std::uint8_t* places, int count, int highest,
                   std::span<const std::uint8_t> others = {}) {
  const UniformBelow uniform(static_cast<std::uint32_t>(highest));
  Taken taken{};
  for (const auto other : others) Take(taken, other);
  for (int position = 0; position < count; ++position) {
    std::uint8_t value;
    do {
      value = static_cast<std::uint8_t>(uniform(generator) + 1);
    } while (Holds(taken, value));
    Take(taken, value);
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
