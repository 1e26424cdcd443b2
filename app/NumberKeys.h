#pragma once

#include <functional>

#include "app/TypedNumber.h"

class OneShotTimer;

// The digits a window takes as typed numbers: each number, once complete, is
// chosen; a first digit waits for the next key or the pause to end it.
class NumberKeys {
 public:
  using Choose = std::function<void(int number)>;
  // The largest number of the game, asked at each digit: the game may change.
  using Largest = std::function<int()>;

  NumberKeys(OneShotTimer& pause, Choose choose, Largest largest = DefaultLargest);
  ~NumberKeys();
  NumberKeys(const NumberKeys&) = delete;
  NumberKeys& operator=(const NumberKeys&) = delete;

  void Digit(int digit);
  // Another key: the number waiting for a second digit is chosen as it is.
  void End();

 private:
  static int DefaultLargest() { return TypedNumber::DefaultLargest; }

  TypedNumber typing_;
  OneShotTimer& pause_;
  Choose choose_;
  Largest largest_;
};
