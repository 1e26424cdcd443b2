#include "analysis/WheelBound.h"

#include <algorithm>

#include "analysis/MatchOdds.h"

namespace {

std::int64_t CeilingOf(std::int64_t numerator, std::int64_t denominator) {
  return (numerator + denominator - 1) / denominator;
}

// Each ticket meets at most this many M-sets in T or more numbers, and every one
// of the C(v, M) sets must be met so: the bound of counting.
std::int64_t CountingBound(int v, int k, int t, int m) {
  std::int64_t perTicket = 0;
  for (int j = t; j <= std::min(k, m); ++j) perTicket += Choose(k, j) * Choose(v - k, m - j);
  return CeilingOf(Choose(v, m), perTicket);
}

// For T = 2: the pairs inside tickets form a graph whose complement holds no M
// numbers pairwise apart, so by Turán's theorem the complement has at most the
// edges of the complete (M-1)-partite graph on v numbers, and each ticket gives
// at most C(k, 2) pairs.
std::int64_t TuranBound(int v, int k, int m) {
  const int parts = m - 1;
  std::int64_t apart = Choose(v, 2);
  for (int part = 0; part < parts; ++part) {
    const int size = v / parts + (part < v % parts ? 1 : 0);
    apart -= Choose(size, 2);
  }
  return CeilingOf(Choose(v, 2) - apart, Choose(k, 2));
}

}  // namespace

std::int64_t SchoenheimBound(int v, int k, int t) {
  std::int64_t bound = 1;
  for (int level = t - 1; level >= 0; --level) bound = CeilingOf(bound * (v - level), k - level);
  return bound;
}

// T = M: the Schönheim bound. M > T: the larger of the counting bound and, for
// T = 2, the Turán bound; both hold for every wheel, neither is always reached.
std::int64_t WheelLowerBound(int numbers, int k, const WheelGuarantee& guarantee) {
  if (numbers <= k) return 1;
  const int t = guarantee.matched;
  const int m = guarantee.ifDrawn;
  if (t == m) return SchoenheimBound(numbers, k, t);
  std::int64_t bound = CountingBound(numbers, k, t, m);
  if (t == 2) bound = std::max(bound, TuranBound(numbers, k, m));
  return std::max<std::int64_t>(bound, 1);
}
