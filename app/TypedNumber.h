#pragma once

#include <optional>
#include <vector>

// A number 1..30 typed as digits. A digit from 4 to 9 is a number at once;
// after a 1, 2 or 3 a second digit that keeps the number within 30 makes a
// two-digit number, and any other key or a pause ends it as one digit; a
// leading 0 waits for the next digit. So 3 9 1 4 2 2 2 9 types 3, 9, 14, 22
// and 29, and 0 7 types 7.
class TypedNumber {
 public:
  static constexpr int Largest = 30;

  // The numbers the digit 0..9 completes, in the order typed: none, one, or
  // the waiting digit and then the new one.
  std::vector<int> Digit(int digit);
  // Another key or the pause: the waiting one-digit number, if any.
  std::optional<int> End();
  bool Waiting() const { return waiting_ != Nothing; }

 private:
  static constexpr int Nothing = -1;
  int waiting_ = Nothing;  // 0 for a leading 0, 1..3 for a first digit
};
