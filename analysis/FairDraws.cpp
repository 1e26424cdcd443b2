#include "analysis/FairDraws.h"

#include <algorithm>
#include <cstdint>

FairDraws::FairDraws(int k, int n, std::uint32_t seed) : k_(k), n_(n), generator_(seed) {
  for (int i = 0; i < n; ++i) pool_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
}

void FairDraws::Fill(DrawSample& sample, int draws) {
  sample.k = k_;
  sample.n = n_;
  sample.draws = draws;
  sample.numbers.resize(static_cast<std::size_t>(draws) * static_cast<std::size_t>(k_));
  std::uint8_t* out = sample.numbers.data();
  for (int d = 0; d < draws; ++d, out += k_) {
    for (int i = 0; i < k_; ++i) {
      // One of the n - i numbers left, by the multiply-and-shift of a 32-bit draw: its bias,
      // below n / 2^32, is far under anything a simulation of this size can show.
      const auto left = static_cast<std::uint64_t>(n_ - i);
      const auto j =
          static_cast<std::size_t>(i) +
          static_cast<std::size_t>((static_cast<std::uint64_t>(generator_()) * left) >> 32);
      std::swap(pool_[static_cast<std::size_t>(i)], pool_[j]);
      out[i] = pool_[static_cast<std::size_t>(i)];
    }
    std::sort(out, out + k_);
  }
}
