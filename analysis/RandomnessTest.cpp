#include "analysis/RandomnessTest.h"

#include <cmath>

#include "analysis/ChiSquare.h"

namespace {

// A number's chance to be drawn, and to be missed, in one drawing of k of N.
double HitChance(int k, int n) {
  return static_cast<double>(k) / n;
}
double MissChance(int k, int n) {
  return static_cast<double>(n - k) / n;
}

int DrawsIn(const DrawHistory& history, int window) {
  if (window == WholeArchiveWindow) return static_cast<int>(history.DrawArchive.size());
  int draws = 0;
  for (int row = WindowStart[window]; row <= RecentRows; ++row)
    if (!history.RecentDraws[row].IsEmpty()) ++draws;
  return draws;
}

}  // namespace

double ScaledPearson(const NumberCounts& counts, int draws, int k, int n) {
  if (draws == 0) return 0;
  const double expected = draws * HitChance(k, n);
  double pearson = 0;
  for (int number = 1; number <= n; ++number) {
    const double difference = counts[number] - expected;
    pearson += difference * difference / expected;
  }
  // Drawing without replacement: the counts' covariance shrinks the Pearson sum by this much.
  return pearson * (static_cast<double>(n - 1) / (n - k));
}

RandomnessTest TestCounts(const NumberCounts& counts, int draws, int k, int n) {
  RandomnessTest test;
  test.draws = draws;
  test.drawn = k;
  test.highest = n;
  test.numbers.resize(static_cast<std::size_t>(n));
  const double expected = draws * HitChance(k, n);
  const double miss = MissChance(k, n);
  for (int number = 1; number <= n; ++number) {
    NumberFit& fit = test.numbers[static_cast<std::size_t>(number - 1)];
    fit.number = number;
    fit.count = counts[number];
    fit.expected = expected;
    if (draws == 0) continue;
    fit.residual = (counts[number] - expected) / std::sqrt(expected * miss);
  }
  test.degreesOfFreedom = n - 1;
  test.statistic = ScaledPearson(counts, draws, k, n);
  test.pValue = ChiSquarePValue(test.statistic, test.degreesOfFreedom);
  return test;
}

std::array<int, MaxNumber + 1> CurrentSkips(const DrawHistory& history) {
  const int highest = GameOf(history).of;
  const int drawCount = static_cast<int>(history.DrawArchive.size());
  std::array<int, MaxNumber + 1> skips{};
  skips.fill(drawCount);
  std::array<bool, MaxNumber + 1> seen{};
  for (int index = drawCount - 1, found = 0; index >= 0 && found < highest; --index)
    for (auto number : history.DrawArchive[index].Numbers())
      if (number >= 1 && number <= highest && !seen[number]) {
        seen[number] = true;
        skips[number] = drawCount - 1 - index;
        ++found;
      }
  return skips;
}

RandomnessTest TestRandomness(const DrawHistory& history, int window) {
  const Game& game = GameOf(history);
  const NumberCounts counts =
      window == WholeArchiveWindow
          ? CountArchiveSpan(history, static_cast<int>(history.DrawArchive.size()) - 1)
          : CountNumbers(history, window);
  RandomnessTest test = TestCounts(counts, DrawsIn(history, window), game.numbers, game.of);
  const std::array<int, MaxNumber + 1> skips = CurrentSkips(history);
  const double miss = MissChance(game.numbers, game.of);
  for (NumberFit& fit : test.numbers) {
    fit.currentSkip = skips[static_cast<std::size_t>(fit.number)];
    fit.skipProbability = std::pow(miss, fit.currentSkip);
  }
  return test;
}
