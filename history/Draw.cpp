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
  return JoinedNumbers(draw.numbers);
}

std::string NumbersText(const std::array<std::int64_t, 5>& numbers) {
  return JoinedNumbers(numbers);
}
