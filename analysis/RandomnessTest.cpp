#include "analysis/RandomnessTest.h"

#include <cmath>

#include "analysis/ChiSquare.h"
#include "analysis/MatchOdds.h"

namespace {

constexpr double HitChance = static_cast<double>(NumbersPerDraw) / NumbersInGame;
constexpr double MissChance = static_cast<double>(NumbersInGame - NumbersPerDraw) / NumbersInGame;
// Drawing without replacement: the counts' covariance shrinks the Pearson sum by this much.
constexpr double SamplingCorrection =
    static_cast<double>(NumbersInGame - 1) / (NumbersInGame - NumbersPerDraw);

int DrawsIn(const DrawHistory& history, int window) {
  if (window == WholeArchiveWindow) return static_cast<int>(history.DrawArchive.size());
  int draws = 0;
  for (int row = WindowStart[window]; row <= RecentRows; ++row)
    if (!history.RecentDraws[row].IsEmpty()) ++draws;
  return draws;
}

}  // namespace

RandomnessTest TestCounts(const NumberCounts& counts, int draws) {
  RandomnessTest test;
  test.draws = draws;
  const double expected = draws * HitChance;
  double pearson = 0;
  for (int n = 1; n <= NumbersInGame; ++n) {
    NumberFit& fit = test.numbers[n - 1];
    fit.number = n;
    fit.count = counts[n];
    fit.expected = expected;
    if (draws == 0) continue;
    const double difference = counts[n] - expected;
    pearson += difference * difference / expected;
    fit.residual = difference / std::sqrt(expected * MissChance);
  }
  test.degreesOfFreedom = NumbersInGame - 1;
  test.statistic = pearson * SamplingCorrection;
  test.pValue = ChiSquarePValue(test.statistic, test.degreesOfFreedom);
  return test;
}

std::array<int, 31> CurrentSkips(const DrawHistory& history) {
  const int drawCount = static_cast<int>(history.DrawArchive.size());
  std::array<int, 31> skips{};
  skips.fill(drawCount);
  std::array<bool, 31> seen{};
  for (int index = drawCount - 1, found = 0; index >= 0 && found < NumbersInGame; --index)
    for (auto number : history.DrawArchive[index].Numbers())
      if (number >= 1 && number <= NumbersInGame && !seen[number]) {
        seen[number] = true;
        skips[number] = drawCount - 1 - index;
        ++found;
      }
  return skips;
}

RandomnessTest TestRandomness(const DrawHistory& history, int window) {
  const NumberCounts counts =
      window == WholeArchiveWindow
          ? CountArchiveSpan(history, static_cast<int>(history.DrawArchive.size()) - 1)
          : CountNumbers(history, window);
  RandomnessTest test = TestCounts(counts, DrawsIn(history, window));
  const std::array<int, 31> skips = CurrentSkips(history);
  for (NumberFit& fit : test.numbers) {
    fit.currentSkip = skips[fit.number];
    fit.skipProbability = std::pow(MissChance, fit.currentSkip);
  }
  return test;
}
