#include "analysis/TicketReading.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A dash separates two numbers ("3-9-14"); one before a number is a sign, and no number has one.
bool IsSeparator(std::string_view text, std::size_t i) {
  const char c = text[i];
  if (c == '-') return i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
  return c == ',' || c == ' ' || c == '\t' || c == ';';
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSeparator(text, i)) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSeparator(text, i)) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

TicketReading Invalid(std::string problem) {
  return {TicketReading::Status::Invalid, Draw{}, std::move(problem)};
}

// `wanted` different numbers of 1..highest, or what is wrong with them.
TicketReading ReadNumbers(std::string_view text, int wanted, int highest,
                          std::vector<int>& numbers) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) return {TicketReading::Status::Empty, Draw{}, "no numbers yet"};
  for (std::string_view word : words) {
    const bool digits = std::all_of(word.begin(), word.end(), IsDigit);
    if (!digits) return Invalid("\"" + std::string(word) + "\" is not a whole number");
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || value < 1 || value > highest)
      return Invalid(std::string(word) + " is not one of 1.." + std::to_string(highest));
    if (std::find(numbers.begin(), numbers.end(), value) != numbers.end())
      return Invalid(std::to_string(value) + " is there twice");
    numbers.push_back(value);
  }
  const int count = static_cast<int>(numbers.size());
  if (count > wanted)
    return Invalid(std::to_string(count) + " numbers, " + std::to_string(count - wanted) +
                   " too many");
  if (count < wanted) {
    const int missing = wanted - count;
    return {
        TicketReading::Status::Incomplete, Draw{},
        std::to_string(missing) + (missing == 1 ? " more number" : " more numbers") + " needed"};
  }
  return {TicketReading::Status::Complete, Draw{}, ""};
}

}  // namespace

TicketReading ReadTicket(std::string_view text, const Game& game) {
  std::vector<int> numbers;
  TicketReading reading = ReadNumbers(text, game.numbers, game.of, numbers);
  if (reading.status != TicketReading::Status::Complete) return reading;
  std::sort(numbers.begin(), numbers.end());
  reading.ticket = EmptyDraw(game.numbers);
  for (int k = 0; k < game.numbers; ++k)
    reading.ticket.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  return reading;
}

TicketReading ReadTicketBonus(std::string_view text, const Game& game, const Draw& ticket) {
  std::vector<int> numbers;
  TicketReading reading = ReadNumbers(text, game.bonusNumbers, BonusHighest(game), numbers);
  if (reading.status != TicketReading::Status::Complete) return reading;
  reading.ticket = ticket;
  reading.ticket.bonusCount = static_cast<std::uint8_t>(game.bonusNumbers);
  for (int b = 0; b < game.bonusNumbers; ++b)
    reading.ticket.bonus[b] = static_cast<std::uint8_t>(numbers[b]);
  return reading;
}
