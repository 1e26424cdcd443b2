#include "analysis/SumLaw.h"

#include <algorithm>

#include "analysis/MatchOdds.h"

SumLaw::SumLaw(int k, int n) : smallest_(k * (k + 1) / 2), largest_(k * n - k * (k - 1) / 2) {
  // ways[j][s]: sets of j numbers with sum s, over the numbers taken so far.
  std::vector<std::vector<double>> ways(
      static_cast<std::size_t>(k) + 1, std::vector<double>(static_cast<std::size_t>(largest_) + 1));
  ways[0][0] = 1;
  for (int m = 1; m <= n; ++m)
    for (int j = std::min(k, m); j >= 1; --j)
      for (int s = largest_; s >= m; --s)
        ways[static_cast<std::size_t>(j)][static_cast<std::size_t>(s)] +=
            ways[static_cast<std::size_t>(j) - 1][static_cast<std::size_t>(s - m)];
  const auto sets = static_cast<double>(Choose(n, k));
  for (int s = smallest_; s <= largest_; ++s)
    chance_.push_back(ways[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] / sets);
}

double SumLaw::Chance(int sum) const {
  if (sum < smallest_ || sum > largest_) return 0.0;
  return chance_[static_cast<std::size_t>(sum - smallest_)];
}
