#include "analysis/CountBuckets.h"

#include <algorithm>
#include <bit>

CountBuckets::CountBuckets(const std::array<int, MaxNumber + 1>& counts, int n, int largest)
    : bucket_(static_cast<std::size_t>(largest) + 1, Bits{}), bottom_(largest) {
  for (int number = 1; number <= n; ++number) {
    top_ = std::max(top_, counts[number]);
    bottom_ = std::min(bottom_, counts[number]);
    count_[number] = counts[number];
    bucket_[static_cast<std::size_t>(counts[number])][number >> 6] |= std::uint64_t{1}
                                                                      << (number & 63);
  }
}

void CountBuckets::Move(int number, int from, int to) {
  const std::uint64_t bit = std::uint64_t{1} << (number & 63);
  bucket_[static_cast<std::size_t>(from)][number >> 6] &= ~bit;
  bucket_[static_cast<std::size_t>(to)][number >> 6] |= bit;
  count_[number] = to;
}

bool CountBuckets::Empty(int count) const {
  const Bits& bits = bucket_[static_cast<std::size_t>(count)];
  return (bits[0] | bits[1]) == 0;
}

void CountBuckets::Increment(int number) {
  const int from = count_[number];
  Move(number, from, from + 1);
  top_ = std::max(top_, from + 1);
  while (bottom_ < top_ && Empty(bottom_)) ++bottom_;
}

void CountBuckets::Decrement(int number) {
  const int from = count_[number];
  Move(number, from, from - 1);
  bottom_ = std::min(bottom_, from - 1);
  while (top_ > bottom_ && Empty(top_)) --top_;
}

void CountBuckets::Take(int k, bool most, std::uint8_t* out) const {
  int taken = 0;
  for (int step = 0; step <= top_ - bottom_ && taken < k; ++step) {
    const Bits& bits = bucket_[static_cast<std::size_t>(most ? top_ - step : bottom_ + step)];
    for (std::size_t word = 0; word < bits.size() && taken < k; ++word)
      for (std::uint64_t left = bits[word]; left != 0 && taken < k; left &= left - 1)
        out[taken++] = static_cast<std::uint8_t>(64 * word + std::countr_zero(left));
  }
}
