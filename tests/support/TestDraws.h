#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "history/Draw.h"

// A draw as the history keeps it: numbers ascending. Numbers not given stay 0
// and sort first.
inline Draw MakeDraw(std::initializer_list<int> numbers) {
  Draw draw;
  std::size_t k = 0;
  for (int n : numbers) {
    if (k == std::size_t{draw.count}) break;
    draw.numbers[k++] = static_cast<std::uint8_t>(n);
  }
  std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  return draw;
}

inline Draw MakeDraw(int a, int b, int c, int d, int e) {
  return MakeDraw({a, b, c, d, e});
}

// The five numbers of a draw of the default game, as the tests compare them.
inline std::array<std::uint8_t, 5> FiveNumbers(const Draw& draw) {
  std::array<std::uint8_t, 5> five{};
  std::copy_n(draw.numbers.begin(), 5, five.begin());
  return five;
}
