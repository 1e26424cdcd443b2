#include "analysis/Backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/MatchOdds.h"
#include "analysis/OverdueRating.h"
#include "analysis/SlidingPicks.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

std::array<double, 6> ExpectedOver(int drawings) {
  std::array<double, 6> expected{};
  for (int k = 0; k <= 5; ++k) expected[k] = drawings * MatchProbability(k);
  return expected;
}

TEST(PoolAndTest, PoolsTheRareTiersIntoTheOneBelowUntilFiveAreExpected) {
  // 164 drawings expect 61.1, 72.8, 26.5, 3.45, 0.14, 0.001: tiers 2..5 make one group.
  PooledTest test = PoolAndTest({55, 80, 25, 4, 0, 0}, ExpectedOver(164));
  ASSERT_EQ(test.groups.size(), 3u);
  EXPECT_EQ(test.groups[2].first, 2);
  EXPECT_EQ(test.groups[2].last, 5);
  EXPECT_EQ(test.groups[2].observed, 29);
  EXPECT_EQ(test.degreesOfFreedom, 2);
  EXPECT_NEAR(test.statistic, 1.369301124106946, 1e-12);
  ASSERT_TRUE(test.pValue);
  EXPECT_NEAR(*test.pValue, 0.5042664086095399, 1e-12);

  // 354 drawings expect 7.45 of tier 3, which then stands with 4 and 5 above it.
  test = PoolAndTest({140, 150, 55, 9, 0, 0}, ExpectedOver(354));
  ASSERT_EQ(test.groups.size(), 4u);
  EXPECT_EQ(test.groups[3].first, 3);
  EXPECT_EQ(test.groups[3].last, 5);
  EXPECT_EQ(test.degreesOfFreedom, 3);
  EXPECT_NEAR(*test.pValue, 0.7804655199190447, 1e-12);
}

TEST(PoolAndTest, ARemainderJoinsTheGroupAboveAndOneGroupGivesNoPValue) {
  // 10 drawings expect 3.73, 4.44, 1.61, ...: tiers 1..5 reach 5, tier 0 alone does not.
  PooledTest test = PoolAndTest({4, 6, 0, 0, 0, 0}, ExpectedOver(10));
  ASSERT_EQ(test.groups.size(), 1u);
  EXPECT_EQ(test.groups[0].first, 0);
  EXPECT_EQ(test.groups[0].last, 5);
  EXPECT_EQ(test.groups[0].observed, 10);
  EXPECT_EQ(test.degreesOfFreedom, 0);
  EXPECT_FALSE(test.pValue);

  test = PoolAndTest({}, ExpectedOver(0));
  EXPECT_EQ(test.groups.size(), 1u);
  EXPECT_FALSE(test.pValue);

  // 20 drawings: tiers 1..5 (12.5) and tier 0 (7.46) both reach 5.
  test = PoolAndTest({7, 10, 3, 0, 0, 0}, ExpectedOver(20));
  ASSERT_EQ(test.groups.size(), 2u);
  EXPECT_EQ(test.groups[0].last, 0);
  EXPECT_EQ(test.groups[1].first, 1);
  EXPECT_EQ(test.degreesOfFreedom, 1);
}

DrawHistory ArchiveOf(std::vector<Draw> draws) {
  return HistoryFromArchive(std::move(draws));
}

// Draw i holds (7i + 0, 3, 11, 17, 23) mod 30 + 1: every number now and then.
DrawHistory SpreadHistory(int drawCount) {
  std::vector<Draw> draws;
  for (int i = 0; i < drawCount; ++i)
    draws.push_back(MakeDraw((i * 7) % 30 + 1, (i * 7 + 3) % 30 + 1, (i * 7 + 11) % 30 + 1,
                             (i * 7 + 17) % 30 + 1, (i * 7 + 23) % 30 + 1));
  return ArchiveOf(draws);
}

TEST(PickNumbers, HotAndColdLookOnlyAtTheWindowBeforeAndBreakTiesBySmallerNumbers) {
  std::vector<Draw> draws(240, MakeDraw(26, 27, 28, 29, 30));
  // The ten draws before index 230: 1..4 come three times; 5, 6, 7 and 10..18
  // twice; 8, 9 and 19..30 once.
  const Draw window[] = {
      MakeDraw(1, 2, 3, 4, 5),      MakeDraw(1, 2, 3, 4, 6),      MakeDraw(1, 2, 3, 4, 7),
      MakeDraw(5, 6, 7, 8, 9),      MakeDraw(10, 11, 12, 13, 14), MakeDraw(15, 16, 17, 18, 19),
      MakeDraw(20, 21, 22, 23, 24), MakeDraw(25, 26, 27, 28, 29), MakeDraw(30, 10, 11, 12, 13),
      MakeDraw(14, 15, 16, 17, 18),
  };
  std::copy(std::begin(window), std::end(window), draws.begin() + 220);
  // The drawing itself and those after it are never looked at.
  std::fill(draws.begin() + 230, draws.end(), MakeDraw(10, 11, 12, 13, 14));
  const DrawHistory history = ArchiveOf(draws);
  std::mt19937 unused(0);
  EXPECT_EQ(PickNumbers(history, Strategy::Hot, 5, 230, unused), (NumberSet{1, 2, 3, 4, 5}));
  EXPECT_EQ(PickNumbers(history, Strategy::Cold, 5, 230, unused), (NumberSet{8, 9, 19, 20, 21}));
  // Over the 100 draws before, 26..30 of the older draws outweigh everything.
  EXPECT_EQ(PickNumbers(history, Strategy::Hot, 2, 230, unused), (NumberSet{26, 27, 28, 29, 30}));
}

TEST(PickNumbers, OverdueTakesTheFiveOfHighestRatingOverThe200DrawsBefore) {
  const DrawHistory history = SpreadHistory(260);
  // The newest 200 draws are RecentDraws, which RateOverdue rates.
  const OverdueRating rating = RateOverdue(history);
  std::array<int, 30> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
    return rating.OverdueScores[a] > rating.OverdueScores[b] + 1e-9;
  });
  NumberSet expected{};
  std::copy_n(numbers.begin(), 5, expected.begin());
  std::sort(expected.begin(), expected.end());
  std::mt19937 unused(0);
  EXPECT_EQ(PickNumbers(history, Strategy::Overdue, 3, 260, unused), expected);
  EXPECT_EQ(LookBack(Strategy::Overdue, 5), 200);
  EXPECT_EQ(LookBack(Strategy::Hot, 5), 10);
}

TEST(WeightedHits, AreThreeHundredTimesTheOverdueWeightedFrequency) {
  const DrawHistory history = SpreadHistory(250);
  const OverdueRating rating = RateOverdue(history);
  const std::array<int, MaxNumber + 1> hits =
      WeightedHits(std::span<const Draw, RecentRows>(history.RecentDraws.begin() + 1, RecentRows));
  const int largest = *std::max_element(hits.begin() + 1, hits.end());
  for (int n = 1; n <= 30; ++n)
    EXPECT_NEAR((largest - hits[n]) / 300.0, rating.OverdueScores[n], 1e-12) << n;
}

TEST(RunBacktest, TestsEveryDrawingWithAFullWindowBeforeIt) {
  // Every draw is 1..5: the hot five always match five, the cold five never.
  const DrawHistory history = ArchiveOf(std::vector<Draw>(364, MakeDraw(1, 2, 3, 4, 5)));
  Backtest hot = RunBacktest(history, Strategy::Hot, 2, 0);
  EXPECT_EQ(hot.firstDrawing, 100);
  EXPECT_EQ(hot.drawings, 264);
  EXPECT_EQ(hot.matchCounts, (std::array<int, MaxDrawn + 1>{0, 0, 0, 0, 0, 264}));
  EXPECT_EQ(hot.meanMatches, 5.0);
  EXPECT_DOUBLE_EQ(hot.expectedMeanMatches, 25.0 / 30);
  ASSERT_TRUE(hot.shape.pValue);
  EXPECT_LT(*hot.shape.pValue, 1e-30);

  const Backtest cold = RunBacktest(history, Strategy::Cold, 5, 0);
  EXPECT_EQ(cold.drawings, 354);
  EXPECT_EQ(cold.matchCounts[0], 354);
  EXPECT_EQ(cold.meanMatches, 0.0);
  EXPECT_DOUBLE_EQ(cold.expectedCounts[3], 354 * 3000.0 / 142506);

  const Backtest overdue = RunBacktest(history, Strategy::Overdue, 5, 0);
  EXPECT_EQ(overdue.firstDrawing, 200);
  EXPECT_EQ(overdue.drawings, 164);
}

TEST(RunBacktest, ARandomPickDependsOnlyOnTheSeed) {
  const DrawHistory history = SpreadHistory(300);
  const Backtest first = RunBacktest(history, Strategy::Random, 1, 42);
  const Backtest again = RunBacktest(history, Strategy::Random, 1, 42);
  const Backtest other = RunBacktest(history, Strategy::Random, 1, 43);
  EXPECT_EQ(first.drawings, 100);
  EXPECT_EQ(first.matchCounts, again.matchCounts);
  EXPECT_NE(first.matchCounts, other.matchCounts);
  EXPECT_EQ(std::accumulate(first.matchCounts.begin(), first.matchCounts.end(), 0), 100);
  std::mt19937 generator(7);
  for (int i = 0; i < 50; ++i) {
    NumberSet set = PickNumbers(history, Strategy::Random, 1, 299, generator);
    std::sort(set.begin(), set.end());
    EXPECT_TRUE(std::adjacent_find(set.begin(), set.end()) == set.end());
    EXPECT_GE(set.front(), 1);
    EXPECT_LE(set.back(), 30);
  }
}

TEST(RunBacktest, WithoutAFullWindowNothingIsTested) {
  const Backtest test =
      RunBacktest(ArchiveOf(std::vector<Draw>(200, MakeDraw(1, 2, 3, 4, 5))), Strategy::Hot, 1, 0);
  EXPECT_EQ(test.drawings, 0);
  EXPECT_FALSE(test.meanMatches);
  EXPECT_FALSE(test.shape.pValue);
  EXPECT_FALSE(test.pValue);
}

TEST(RunBacktest, ThePValueIsTheExactChanceOfMatchingAsManyInTotalWorkedOutByHand) {
  // Ten draws of 1..5, then 1, 2, 6, 7, 8 and 1, 9, 10, 11, 12: the hot five of
  // the ten draws before are 1..5 both times, and match 2 and then 1.
  std::vector<Draw> draws(10, MakeDraw(1, 2, 3, 4, 5));
  draws.push_back(MakeDraw(1, 2, 6, 7, 8));
  draws.push_back(MakeDraw(1, 9, 10, 11, 12));
  const Backtest hot = RunBacktest(ArchiveOf(draws), Strategy::Hot, 5, 0);
  ASSERT_EQ(hot.drawings, 2);
  EXPECT_EQ(hot.totalMatches, 3);
  // Of 142506^2 = 20,307,960,036 pairs of drawings, 53130^2 + 2 x 53130 x 63250 +
  // 2 x 53130 x 23000 + 63250^2 = 15,988,284,400 match 2 or fewer in all.
  ASSERT_TRUE(hot.pValue);
  EXPECT_NEAR(*hot.pValue, 4319675636.0 / 20307960036.0, 1e-15);
  // Two drawings expect too few in any tier for the shape test.
  EXPECT_FALSE(hot.shape.pValue);
}

TEST(RunBacktest, TheMeanTestAgreesWithASeededSimulationOfFairDrawings) {
  // Random picks against a random history are fair: the p-values of many seeds
  // fall below 0.2 about a fifth of the time. Against that, a larger check:
  // the chance of matching the total seen, simulated with fair tickets.
  const DrawHistory history = SpreadHistory(260);
  const Backtest result = RunBacktest(history, Strategy::Hot, 3, 0);
  ASSERT_TRUE(result.pValue);
  std::mt19937 generator(77);
  constexpr int Runs = 20000;
  int asMany = 0;
  for (int run = 0; run < Runs; ++run) {
    int total = 0;
    for (int d = result.firstDrawing; d < 260; ++d) {
      const NumberSet ticket = DrawRandomSet(generator, LittleLotto());
      for (auto number : ticket) total += history.DrawArchive[d].Contains(number) ? 1 : 0;
    }
    asMany += total >= result.totalMatches ? 1 : 0;
  }
  const double p = *result.pValue;
  EXPECT_NEAR(static_cast<double>(asMany) / Runs, p, 5 * std::sqrt(p * (1 - p) / Runs) + 1e-3);
}

TEST(SlidingPicks, PickWhatPickingEachDrawingAfreshPicks) {
  for (const Game& game : TestGames()) {
    const DrawHistory history = TestHistoryOf(game, 420, 0, 3);
    for (const StrategyName& entry : StrategyNames)
      for (int window = 1; window <= 5; ++window) {
        SCOPED_TRACE(game.id + " " + std::string(entry.name) + " " + std::to_string(window));
        const int first = LookBack(entry.strategy, window);
        SlidingPicks picks(history, entry.strategy, window, first);
        std::mt19937 sliding(5);
        std::mt19937 afresh(5);
        for (int drawing = first; drawing < 420; ++drawing) {
          const NumberSet expected = PickNumbers(history, entry.strategy, window, drawing, afresh);
          const NumberSet got = picks.Next(sliding);
          ASSERT_TRUE(std::equal(got.begin(), got.end(), expected.begin(), expected.end()))
              << drawing;
        }
      }
  }
}

TEST(SlidingPicks, MatchWhatTheirPicksMatchInEachDrawing) {
  for (const Game& game : TestGames()) {
    const DrawHistory history = TestHistoryOf(game, 420, 0, 4);
    for (const StrategyName& entry : StrategyNames)
      for (int window = 1; window <= 5; ++window) {
        SCOPED_TRACE(game.id + " " + std::string(entry.name) + " " + std::to_string(window));
        const int first = LookBack(entry.strategy, window);
        SlidingPicks counting(history, entry.strategy, window, first);
        SlidingPicks picking(history, entry.strategy, window, first);
        std::mt19937 counted(9);
        std::mt19937 picked(9);
        for (int drawing = first; drawing < 420; ++drawing) {
          int expected = 0;
          for (auto number : picking.Next(picked))
            expected += history.DrawArchive[drawing].Contains(number) ? 1 : 0;
          ASSERT_EQ(counting.NextMatches(counted), expected) << drawing;
        }
      }
  }
}

TEST(StrategyNamed, KnowsTheFourStrategiesByTheirNames) {
  for (const StrategyName& entry : StrategyNames) {
    EXPECT_EQ(StrategyNamed(entry.name), entry.strategy);
    EXPECT_EQ(NameOf(entry.strategy), entry.name);
  }
  EXPECT_FALSE(StrategyNamed("Hot"));
  EXPECT_FALSE(StrategyNamed(""));
}

}  // namespace
