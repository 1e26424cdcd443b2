#include "app/TypedNumber.h"

#include <algorithm>

void TypedNumber::SetLargest(int largest) {
  largest_ = std::clamp(largest, 1, 99);
}

std::vector<int> TypedNumber::Digit(int digit) {
  std::vector<int> done;
  if (digit < 0 || digit > 9) return done;
  if (waiting_ >= 1) {
    const int number = 10 * waiting_ + digit;
    if (number <= largest_) {
      waiting_ = Nothing;
      done.push_back(number);
      return done;
    }
    done.push_back(waiting_);
    waiting_ = Nothing;
  } else if (waiting_ == 0) {
    // After a leading 0 the digit stands alone; further zeros keep waiting.
    if (digit != 0) {
      waiting_ = Nothing;
      if (digit <= largest_) done.push_back(digit);
    }
    return done;
  }
  // A digit waits while some number of the game has it as its first of two digits.
  if (10 * digit <= largest_) {
    waiting_ = digit;
  } else if (digit <= largest_) {
    done.push_back(digit);
  }
  return done;
}

std::optional<int> TypedNumber::End() {
  const int waiting = waiting_;
  waiting_ = Nothing;
  if (waiting >= 1) return waiting;
  return std::nullopt;
}
