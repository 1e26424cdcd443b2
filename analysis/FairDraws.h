#pragma once

#include <array>
#include <random>

#include "analysis/DrawSample.h"

// Fair drawings of k of 1..N from a seeded generator, fast enough to make
// tens of thousands of histories: a partial shuffle of one pool that is never
// put back in order (a shuffle of any order is as fair as one of 1..N).
class FairDraws {
 public:
  FairDraws(int k, int n, std::uint32_t seed);

  // `draws` new drawings into `sample`, replacing what it held.
  void Fill(DrawSample& sample, int draws);

 private:
  int k_;
  int n_;
  std::mt19937 generator_;
  std::array<std::uint8_t, MaxNumber> pool_{};
};
