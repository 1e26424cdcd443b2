#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

// `count` draws of five consecutive numbers, the k-th from (k * stride) % 26 + 1:
// every draw valid, neighbours different.
inline std::vector<Draw> ConsecutiveDraws(int count, int stride) {
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) {
    const int s = (i * stride) % 26 + 1;
    archive.push_back(MakeDraw(s, s + 1, s + 2, s + 3, s + 4));
  }
  return archive;
}
