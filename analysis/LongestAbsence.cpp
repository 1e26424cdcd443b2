#include "analysis/LongestAbsence.h"

#include <cmath>
#include <vector>

#include "analysis/MatchOdds.h"
#include "analysis/RandomnessTest.h"

namespace {

// Below this the chance left is past what a double shows beside the rest.
constexpr double Negligible = 1e-300;

}  // namespace

double LongestAbsenceChance(int k, int n, int absence) {
  if (absence <= 0) return 1.0;
  // The numbers seen in the last t drawings, as a chain over how many: from m
  // seen, a drawing brings j new ones with chance C(N - m, j) C(m, k - j) / C(N, k).
  const auto sets = static_cast<double>(Choose(n, k));
  std::vector<double> seen(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> next(seen.size());
  seen[0] = 1.0;
  double missing = 1.0;
  for (int t = 0; t < absence && missing > Negligible; ++t) {
    std::fill(next.begin(), next.end(), 0.0);
    for (int m = 0; m <= n; ++m) {
      const double p = seen[static_cast<std::size_t>(m)];
      if (p == 0.0) continue;
      for (int j = 0; j <= k && j <= n - m; ++j)
        next[static_cast<std::size_t>(m + j)] +=
            p * static_cast<double>(Choose(n - m, j) * Choose(m, k - j)) / sets;
    }
    seen.swap(next);
    missing = 0;
    for (int m = 0; m < n; ++m) missing += seen[static_cast<std::size_t>(m)];
  }
  return std::min(1.0, missing);
}

LongestAbsence LongestCurrentAbsence(const DrawHistory& history) {
  const Game& game = GameOf(history);
  const auto skips = CurrentSkips(history);
  LongestAbsence longest;
  for (int number = 1; number <= game.of; ++number)
    if (longest.number == 0 || skips[static_cast<std::size_t>(number)] > longest.draws) {
      longest.number = number;
      longest.draws = skips[static_cast<std::size_t>(number)];
    }
  longest.anyNumberChance = LongestAbsenceChance(game.numbers, game.of, longest.draws);
  longest.oneNumberChance =
      std::pow(static_cast<double>(game.of - game.numbers) / game.of, longest.draws);
  return longest;
}
