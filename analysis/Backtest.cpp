#include "analysis/Backtest.h"

#include <algorithm>
#include <numeric>

#include "analysis/ChiSquare.h"
#include "analysis/MatchOdds.h"
#include "analysis/OverdueRating.h"

namespace {

constexpr double MinimumExpected = 5.0;

// The five numbers of highest score; among equal scores the smaller number.
NumberSet TopFive(const std::array<int, 31>& score) {
  std::array<int, 30> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  std::stable_sort(numbers.begin(), numbers.end(),
                   [&](int a, int b) { return score[a] > score[b]; });
  NumberSet set{};
  for (int k = 0; k < NumbersPerDraw; ++k) set[k] = static_cast<std::uint8_t>(numbers[k]);
  std::sort(set.begin(), set.end());
  return set;
}

std::array<int, 31> CountsBefore(const DrawHistory& history, int drawing, int span) {
  std::array<int, 31> counts{};
  for (int index = drawing - span; index < drawing; ++index)
    for (auto number : history.DrawArchive[index].Numbers()) ++counts[number];
  return counts;
}

}  // namespace

std::optional<Strategy> StrategyNamed(std::string_view name) {
  for (const StrategyName& entry : StrategyNames)
    if (entry.name == name) return entry.strategy;
  return std::nullopt;
}

std::string_view NameOf(Strategy strategy) {
  for (const StrategyName& entry : StrategyNames)
    if (entry.strategy == strategy) return entry.name;
  return {};
}

PooledTest PoolAndTest(const std::array<int, 6>& observed, const std::array<double, 6>& expected) {
  PooledTest test;
  TierGroup open{5, 5, 0, 0};
  for (int tier = 5; tier >= 0; --tier) {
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

int LookBack(Strategy strategy, int window) {
  return strategy == Strategy::Overdue ? RecentRows : WindowSize[window];
}

NumberSet PickNumbers(const DrawHistory& history, Strategy strategy, int window, int drawing,
                      std::mt19937& generator) {
  const int span = LookBack(strategy, window);
  switch (strategy) {
    case Strategy::Hot:
      return TopFive(CountsBefore(history, drawing, span));
    case Strategy::Cold: {
      std::array<int, 31> fewest = CountsBefore(history, drawing, span);
      for (int& count : fewest) count = -count;
      return TopFive(fewest);
    }
    case Strategy::Overdue: {
      const auto first = history.DrawArchive.begin() + (drawing - span);
      std::array<int, 31> overdue = WeightedHits(std::span<const Draw, RecentRows>(first, span));
      // The highest rating is the lowest weighted frequency.
      for (int& weighted : overdue) weighted = -weighted;
      return TopFive(overdue);
    }
    case Strategy::Random:
      break;
  }
  return DrawRandomSet(generator);
}

Backtest RunBacktest(const DrawHistory& history, Strategy strategy, int window,
                     std::uint32_t seed) {
  Backtest result;
  const int drawCount = static_cast<int>(history.DrawArchive.size());
  result.firstDrawing = LookBack(strategy, window);
  result.drawings = std::max(0, drawCount - result.firstDrawing);
  std::mt19937 generator(seed);
  int totalMatches = 0;
  for (int drawing = result.firstDrawing; drawing < drawCount; ++drawing) {
    const NumberSet picked = PickNumbers(history, strategy, window, drawing, generator);
    int matched = 0;
    for (auto number : picked) matched += history.DrawArchive[drawing].Contains(number) ? 1 : 0;
    ++result.matchCounts[matched];
    totalMatches += matched;
  }
  for (int k = 0; k <= NumbersPerDraw; ++k)
    result.expectedCounts[k] = result.drawings * MatchProbability(k);
  result.expectedMeanMatches = ExpectedMatches;
  if (result.drawings > 0) result.meanMatches = static_cast<double>(totalMatches) / result.drawings;
  result.test = PoolAndTest(result.matchCounts, result.expectedCounts);
  return result;
}
