#pragma once

#include <optional>
#include <vector>

// A number 1..N typed as digits. A digit that no two-digit number of 1..N
// starts with is a number at once; after one that some does, a second digit
// that keeps the number within N makes a two-digit number, and any other key
// or a pause ends it as one digit; a leading 0 waits for the next digit. So in
// a game of 30, 3 9 1 4 2 2 2 9 types 3, 9, 14, 22 and 29, and 0 7 types 7;
// in a game of 45, 4 5 types 45 and 5 types 5 at once. A digit above N types nothing.
class TypedNumber {
 public:
  static constexpr int DefaultLargest = 30;

  // The largest number that may be typed, kept within 1..99.
  void SetLargest(int largest);

  // The numbers the digit 0..9 completes, in the order typed: none, one, or
  // the waiting digit and then the new one.
  std::vector<int> Digit(int digit);
  // Another key or the pause: the waiting one-digit number, if any.
  std::optional<int> End();
  bool Waiting() const { return waiting_ != Nothing; }

 private:
  static constexpr int Nothing = -1;
  int largest_ = DefaultLargest;
  int waiting_ = Nothing;  // 0 for a leading 0, else a first digit
};
