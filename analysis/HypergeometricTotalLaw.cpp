#include "analysis/HypergeometricTotalLaw.h"

#include <algorithm>

#include "analysis/MatchOdds.h"

namespace {

// Chances below this are dropped from both ends of the law as it grows: they
// change no tail by a figure a double can show beside 1, and without them the
// law stays a few dozen standard deviations wide instead of k x D.
constexpr double Negligible = 1e-300;

}  // namespace

HypergeometricTotalLaw::HypergeometricTotalLaw(int drawings, int k, int n, int marked) {
  std::vector<double> one(static_cast<std::size_t>(k) + 1);
  for (int j = 0; j <= k; ++j)
    one[static_cast<std::size_t>(j)] =
        static_cast<double>(Choose(marked, j) * Choose(n - marked, k - j)) /
        static_cast<double>(Choose(n, k));
  probability_ = {1.0};
  std::vector<double> next;
  for (int d = 0; d < drawings; ++d) {
    next.assign(probability_.size() + static_cast<std::size_t>(k), 0.0);
    for (std::size_t t = 0; t < probability_.size(); ++t) {
      const double p = probability_[t];
      for (std::size_t j = 0; j < one.size(); ++j) next[t + j] += p * one[j];
    }
    std::size_t from = 0;
    while (from + 1 < next.size() && next[from] < Negligible) ++from;
    std::size_t to = next.size();
    while (to > from + 1 && next[to - 1] < Negligible) --to;
    offset_ += static_cast<int>(from);
    probability_.assign(next.begin() + static_cast<std::ptrdiff_t>(from),
                        next.begin() + static_cast<std::ptrdiff_t>(to));
  }
  const std::size_t size = probability_.size();
  atLeast_.assign(size + 1, 0.0);
  for (std::size_t t = size; t-- > 0;) atLeast_[t] = atLeast_[t + 1] + probability_[t];
  atMost_.assign(size, 0.0);
  double sum = 0;
  for (std::size_t t = 0; t < size; ++t) atMost_[t] = sum += probability_[t];
}

int HypergeometricTotalLaw::Largest() const {
  return offset_ + static_cast<int>(probability_.size()) - 1;
}

double HypergeometricTotalLaw::Exactly(int total) const {
  if (total < offset_ || total > Largest()) return 0.0;
  return probability_[static_cast<std::size_t>(total - offset_)];
}

double HypergeometricTotalLaw::AtLeast(int total) const {
  if (total <= offset_) return 1.0;
  if (total > Largest()) return 0.0;
  return std::min(1.0, atLeast_[static_cast<std::size_t>(total - offset_)]);
}

double HypergeometricTotalLaw::AtMost(int total) const {
  if (total < offset_) return 0.0;
  if (total >= Largest()) return 1.0;
  return std::min(1.0, atMost_[static_cast<std::size_t>(total - offset_)]);
}
