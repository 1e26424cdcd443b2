#pragma once

#include <array>
#include <cstdint>

// The 3 by 7 dot-matrix digits of the Random numbers view.
struct DigitFont {
  static constexpr int Rows = 7;
  static constexpr int Columns = 3;

  // Row patterns 0..6: the left, middle and right cell of a row (1 = lit).
  static constexpr std::array<std::array<std::uint8_t, Columns>, 7> RowPatterns{{
      {0, 0, 1},
      {0, 1, 0},
      {0, 1, 1},
      {1, 0, 0},
      {1, 0, 1},
      {1, 1, 0},
      {1, 1, 1},
  }};

  // For each digit 0..9, the row pattern of each of its rows, top to bottom.
  static constexpr std::array<std::array<std::uint8_t, Rows>, 10> DigitRows{{
      {6, 4, 4, 4, 4, 4, 6},
      {1, 1, 1, 1, 1, 1, 1},
      {6, 4, 0, 1, 3, 3, 6},
      {6, 4, 0, 2, 0, 4, 6},
      {3, 4, 4, 6, 0, 0, 0},
      {6, 3, 3, 6, 0, 4, 6},
      {6, 4, 3, 3, 6, 4, 6},
      {6, 0, 0, 1, 1, 3, 3},
      {6, 4, 6, 1, 6, 4, 6},
      {6, 4, 6, 0, 0, 4, 6},
  }};

  static constexpr bool IsLit(int digit, int row, int column) {
    return RowPatterns[DigitRows[digit][row]][column] != 0;
  }
};
