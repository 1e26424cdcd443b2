#pragma once

#include <string>
#include <string_view>
#include <vector>

// Numbers as typed for a wheel or a filter: `3 9 14`, `3-9-14` or `3,9,14`.
struct WheelNumberList {
  std::vector<int> numbers;  // in the order typed
  std::string problem;       // what is wrong, in words; empty when read
};

// Whole numbers 1..highest, each once, separated by blanks, commas or dashes.
WheelNumberList ReadNumberList(std::string_view text, int highest);
