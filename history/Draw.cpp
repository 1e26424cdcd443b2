#include "history/Draw.h"

namespace {

template <typename Numbers>
std::string JoinedNumbers(const Numbers& numbers) {
  std::string text;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) text += ", ";
    text += std::to_string(numbers[k]);
  }
  return text;
}

}  // namespace

std::string NumbersText(const Draw& draw) {
  return JoinedNumbers(draw.Numbers());
}

std::string NumbersText(std::span<const std::int64_t> numbers) {
  return JoinedNumbers(numbers);
}
