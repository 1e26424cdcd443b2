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

}  // namespace

NumberSet MakeRandomSet(const TimeOfDay& time) {
  const auto hundredthsOfDay = static_cast<std::uint32_t>(
      ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 100 + time.hundredths);
  std::mt19937 generator(hundredthsOfDay);
  return DrawRandomSet(generator);
}

NumberSet DrawRandomSet(std::mt19937& generator) {
  NumberSet set{};
  for (int position = 0; position < 5; ++position) {
    bool repeated;
    do {
      set[position] = static_cast<std::uint8_t>(UniformBelow(generator, 30) + 1);
      repeated = false;
      for (int earlier = 0; earlier < position; ++earlier)
        if (set[earlier] == set[position]) repeated = true;
    } while (repeated);
  }
  return set;
}
