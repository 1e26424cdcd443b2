#include "analysis/TicketReading.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "analysis/MatchOdds.h"

namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == '\t' || c == ';';
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSeparator(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

TicketReading Invalid(std::string problem) {
  return {TicketReading::Status::Invalid, Draw{}, std::move(problem)};
}

}  // namespace

TicketReading ReadTicket(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) return {TicketReading::Status::Empty, Draw{}, "no numbers yet"};
  std::vector<int> numbers;
  for (std::string_view word : words) {
    const bool digits =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return Invalid("\"" + std::string(word) + "\" is not a whole number");
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || value < 1 || value > NumbersInGame)
      return Invalid(std::string(word) + " is not one of 1..30");
    if (std::find(numbers.begin(), numbers.end(), value) != numbers.end())
      return Invalid(std::to_string(value) + " is there twice");
    numbers.push_back(value);
  }
  const int count = static_cast<int>(numbers.size());
  if (count > NumbersPerDraw)
    return Invalid(std::to_string(count) + " numbers, " + std::to_string(count - NumbersPerDraw) +
                   " too many");
  if (count < NumbersPerDraw) {
    const int missing = NumbersPerDraw - count;
    return {
        TicketReading::Status::Incomplete, Draw{},
        std::to_string(missing) + (missing == 1 ? " more number" : " more numbers") + " needed"};
  }
  std::sort(numbers.begin(), numbers.end());
  TicketReading reading{TicketReading::Status::Complete, Draw{}, ""};
  for (int k = 0; k < NumbersPerDraw; ++k)
    reading.ticket.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  return reading;
}
