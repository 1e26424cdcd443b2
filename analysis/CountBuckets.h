#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/Draw.h"

// The numbers 1..N grouped by a count 0..largest, one bit set per number, so
// that the k of highest (or lowest) count, the smaller number first among
// equal counts, are read off the few buckets at the top (or the bottom)
// instead of by ranking all N.
class CountBuckets {
 public:
  CountBuckets(const std::array<int, MaxNumber + 1>& counts, int n, int largest);

  void Increment(int number);
  void Decrement(int number);
  // The k numbers of highest count (most = true) or of lowest, in the order taken.
  void Take(int k, bool most, std::uint8_t* out) const;

 private:
  using Bits = std::array<std::uint64_t, 2>;  // bit b of word b / 64: number b
  void Move(int number, int from, int to);
  bool Empty(int count) const;

  std::array<int, MaxNumber + 1> count_{};
  std::vector<Bits> bucket_;  // entry c: the numbers counted c times
  int top_ = 0;               // the highest count held
  int bottom_ = 0;            // the lowest count held
};
