#include "analysis/WheelNumberList.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == ',' || c == '-' || c == '\t';
}

}  // namespace

WheelNumberList ReadNumberList(std::string_view text, int highest) {
  WheelNumberList list;
  std::size_t at = 0;
  while (at < text.size()) {
    if (IsSeparator(text[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && !IsSeparator(text[at])) ++at;
    const std::string_view word = text.substr(start, at - start);
    const bool digits = word.size() <= 3 && std::all_of(word.begin(), word.end(), [](char c) {
                          return c >= '0' && c <= '9';
                        });
    const int value = digits ? std::stoi(std::string(word)) : 0;
    if (!digits || value < 1 || value > highest) {
      list.problem = "'" + std::string(word) + "' is not a number 1.." + std::to_string(highest);
      return list;
    }
    if (std::find(list.numbers.begin(), list.numbers.end(), value) != list.numbers.end()) {
      list.problem = std::to_string(value) + " is there twice";
      return list;
    }
    list.numbers.push_back(value);
  }
  if (list.numbers.empty()) list.problem = "no numbers given";
  return list;
}
