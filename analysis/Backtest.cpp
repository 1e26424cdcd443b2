#include "analysis/Backtest.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "analysis/ChiSquare.h"
#include "analysis/HypergeometricTotalLaw.h"
#include "analysis/MatchOdds.h"
#include "analysis/OverdueRating.h"
#include "analysis/SlidingPicks.h"

namespace {

constexpr double MinimumExpected = 5.0;

using Scores = std::array<int, MaxNumber + 1>;

// The game's k numbers of highest score; among equal scores the smaller number.
NumberSet TopNumbers(const Scores& score, const Game& game) {
  std::array<int, MaxNumber> numbers{};
  const auto end = numbers.begin() + game.of;
  std::iota(numbers.begin(), end, 1);
  std::stable_sort(numbers.begin(), end, [&](int a, int b) { return score[a] > score[b]; });
  NumberSet set{};
  set.count = static_cast<std::uint8_t>(game.numbers);
  for (int k = 0; k < game.numbers; ++k) set[k] = static_cast<std::uint8_t>(numbers[k]);
  std::sort(set.begin(), set.end());
  return set;
}

Scores CountsBefore(const DrawHistory& history, int drawing, int span) {
  Scores counts{};
  for (int index = drawing - span; index < drawing; ++index)
    for (auto number : history.DrawArchive[index].Numbers()) ++counts[number];
  return counts;
}

}  // namespace

PooledTest PoolAndTest(const std::array<int, 6>& observed, const std::array<double, 6>& expected) {
  return PoolAndTest(std::span<const int>(observed), std::span<const double>(expected));
}

PooledTest PoolAndTest(std::span<const int> observed, std::span<const double> expected) {
  PooledTest test;
  const int top = static_cast<int>(observed.size()) - 1;
  TierGroup open{top, top, 0, 0};
  for (int tier = top; tier >= 0; --tier) {
    open.first = tier;
    open.observed += observed[tier];
    open.expected += expected[tier];
    if (open.expected >= MinimumExpected) {
      test.groups.insert(test.groups.begin(), open);
      open = TierGroup{tier - 1, tier - 1, 0, 0};
    }
  }
  // A remainder that never reached the minimum belongs to the group above it.
  if (open.first == 0) {
    if (test.groups.empty()) {
      test.groups.push_back(open);
    } else {
      TierGroup& above = test.groups.front();
      above.first = 0;
      above.observed += open.observed;
      above.expected += open.expected;
    }
  }
  test.degreesOfFreedom = static_cast<int>(test.groups.size()) - 1;
  if (test.degreesOfFreedom < 1) return test;
  for (const TierGroup& group : test.groups) {
    const double difference = group.observed - group.expected;
    test.statistic += difference * difference / group.expected;
  }
  test.pValue = ChiSquarePValue(test.statistic, test.degreesOfFreedom);
  return test;
}

NumberSet PickNumbers(const DrawHistory& history, Strategy strategy, int window, int drawing,
                      std::mt19937& generator) {
  const Game& game = GameOf(history);
  const int span = LookBack(strategy, window);
  switch (strategy) {
    case Strategy::Hot:
      return TopNumbers(CountsBefore(history, drawing, span), game);
    case Strategy::Cold: {
      Scores fewest = CountsBefore(history, drawing, span);
      for (int& count : fewest) count = -count;
      return TopNumbers(fewest, game);
    }
    case Strategy::Overdue: {
      const auto first = history.DrawArchive.begin() + (drawing - span);
      Scores overdue = WeightedHits(std::span<const Draw, RecentRows>(first, span));
      // The highest rating is the lowest weighted frequency.
      for (int& weighted : overdue) weighted = -weighted;
      return TopNumbers(overdue, game);
    }
    case Strategy::Random:
      break;
  }
  return DrawRandomSet(generator, game);
}

Backtest RunBacktest(const DrawHistory& history, Strategy strategy, int window,
                     std::uint32_t seed) {
  return RunBacktestOver(history, strategy, window, seed, 0,
                         static_cast<int>(history.DrawArchive.size()));
}

Backtest RunBacktestOver(const DrawHistory& history, Strategy strategy, int window,
                         std::uint32_t seed, int first, int end) {
  const Game& game = GameOf(history);
  Backtest result;
  result.numbers = game.numbers;
  const int drawCount = std::min(end, static_cast<int>(history.DrawArchive.size()));
  result.firstDrawing = std::max(first, LookBack(strategy, window));
  result.drawings = std::max(0, drawCount - result.firstDrawing);
  std::mt19937 generator(seed);
  std::optional<SlidingPicks> picks;
  if (result.drawings > 0) picks.emplace(history, strategy, window, result.firstDrawing);
  for (int drawing = result.firstDrawing; drawing < drawCount; ++drawing) {
    const int matched = picks->NextMatches(generator);
    ++result.matchCounts[matched];
    result.totalMatches += matched;
  }
  const auto tiers = static_cast<std::size_t>(game.numbers) + 1;
  for (int k = 0; k <= game.numbers; ++k)
    result.expectedCounts[k] = result.drawings * MatchProbability(k, game.numbers, game.of);
  result.expectedMeanMatches = ExpectedMatchesOf(game.numbers, game.of);
  if (result.drawings > 0) {
    result.meanMatches = static_cast<double>(result.totalMatches) / result.drawings;
    result.pValue = HypergeometricTotalLaw(result.drawings, game.numbers, game.of, game.numbers)
                        .AtLeast(result.totalMatches);
  }
  result.shape = PoolAndTest(std::span<const int>(result.matchCounts.data(), tiers),
                             std::span<const double>(result.expectedCounts.data(), tiers));
  return result;
}
