#include "analysis/RandomnessBattery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/BatteryStatistics.h"
#include "analysis/FairDraws.h"
#include "analysis/LongestAbsence.h"
#include "analysis/RandomnessTest.h"
#include "analysis/SumLaw.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

// A drawing of as many numbers as given.
Draw DrawOf(std::initializer_list<int> numbers) {
  Draw draw = EmptyDraw(static_cast<int>(numbers.size()), 0);
  std::size_t k = 0;
  for (const int n : numbers) draw.numbers[k++] = static_cast<std::uint8_t>(n);
  return draw;
}

DrawSample SampleOf(std::vector<Draw> draws, int k, int n) {
  return SampleOfDraws(draws, k, n);
}

// Every set of k of 1..n in turn, ascending, to count by enumeration.
template <typename Visit>
void EverySet(int k, int n, Visit visit) {
  std::vector<int> set(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) set[static_cast<std::size_t>(i)] = i + 1;
  for (;;) {
    visit(set);
    int i = k - 1;
    while (i >= 0 && set[static_cast<std::size_t>(i)] == n - k + i + 1) --i;
    if (i < 0) return;
    ++set[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j)
      set[static_cast<std::size_t>(j)] = set[static_cast<std::size_t>(j) - 1] + 1;
  }
}

TEST(SumLaw, GivesTheShareOfSetsOfEachSumAsCountedSetBySet) {
  // 2 of 4: 1+2, 1+3, 1+4, 2+3, 2+4, 3+4 = 3, 4, 5, 5, 6, 7.
  const SumLaw small(2, 4);
  EXPECT_EQ(small.Smallest(), 3);
  EXPECT_EQ(small.Largest(), 7);
  EXPECT_DOUBLE_EQ(small.Chance(5), 2.0 / 6);
  EXPECT_DOUBLE_EQ(small.Chance(7), 1.0 / 6);
  for (const Game& game : {TestGames()[0], TestGames()[4]}) {
    const SumLaw law(game.numbers, game.of);
    std::vector<double> counted(static_cast<std::size_t>(law.Largest()) + 1);
    double sets = 0;
    EverySet(game.numbers, game.of, [&](const std::vector<int>& set) {
      int sum = 0;
      for (int v : set) sum += v;
      ++counted[static_cast<std::size_t>(sum)];
      ++sets;
    });
    for (int s = law.Smallest(); s <= law.Largest(); ++s)
      EXPECT_NEAR(law.Chance(s), counted[static_cast<std::size_t>(s)] / sets, 1e-15) << s;
  }
}

TEST(BatteryStatistics, ThePairsSumIsThePearsonSumOfEveryPairWorkedOutByHand) {
  // 1,2,3 and 1,2,4 of 3 of 5: pair 12 twice, 13, 23, 14, 24 once, the other five
  // never; 6 pairs over 10 expect 0.6 each: (1.4^2 + 4 x 0.4^2 + 5 x 0.6^2) / 0.6.
  BatteryStatistics statistics(3, 5);
  const DrawSample sample = SampleOf({DrawOf({1, 2, 3}), DrawOf({1, 2, 4})}, 3, 5);
  EXPECT_NEAR(statistics.Pairs(sample), 4.4 / 0.6, 1e-12);
  // The counts are cleared after each use.
  EXPECT_NEAR(statistics.Pairs(sample), 4.4 / 0.6, 1e-12);
}

TEST(RandomnessBattery, FrequencyIsTodaysTestAndSimulatedBelowFiveExpectedPerNumber) {
  const DrawHistory history = TestHistoryOf(LittleLotto(), 364, 0, 5);
  for (int window = 1; window <= WholeArchiveWindow; ++window) {
    SCOPED_TRACE(window);
    const RandomnessTest today = TestRandomness(history, window);
    const TestOutcome test =
        RunBatteryTest(BatteryTest::Frequency, SampleOfWindow(history, window));
    EXPECT_EQ(test.statistic, today.statistic);
    EXPECT_EQ(test.degreesOfFreedom, 29);
    // 25 draws expect 4.17 per number, 10 draws 1.67.
    if (window == 4 || window == 5) {
      EXPECT_EQ(test.method, PValueMethod::Simulated);
      EXPECT_NEAR(test.pValue, today.pValue, 0.1);
    } else {
      EXPECT_EQ(test.method, PValueMethod::Asymptotic);
      EXPECT_EQ(test.pValue, today.pValue);
    }
  }
  // Seeded: the same figures every time.
  const DrawSample ten = SampleOfWindow(history, 5);
  EXPECT_EQ(RunBatteryTest(BatteryTest::Frequency, ten).pValue,
            RunBatteryTest(BatteryTest::Frequency, ten).pValue);
}

TEST(RandomnessBattery, ParityAndLowHighAreTwoSidedExactTestsWorkedOutByHand) {
  // One drawing of five odd numbers: C(15, 5) = 3003 of the 142,506 sets.
  const DrawSample odd = SampleOf({MakeDraw(1, 3, 5, 7, 9)}, 5, 30);
  const TestOutcome parity = RunBatteryTest(BatteryTest::Parity, odd);
  EXPECT_EQ(parity.statistic, 5);
  EXPECT_EQ(parity.method, PValueMethod::Exact);
  EXPECT_FALSE(parity.degreesOfFreedom);
  EXPECT_NEAR(parity.pValue, 2 * 3003.0 / 142506, 1e-15);
  // None above 15: as rare.
  const TestOutcome low = RunBatteryTest(BatteryTest::LowHigh, odd);
  EXPECT_EQ(low.statistic, 0);
  EXPECT_NEAR(low.pValue, 2 * 3003.0 / 142506, 1e-15);
}

TEST(RandomnessBattery, ConsecutiveCountsDrawingsWithANeighbourAgainstTheExactChance) {
  // 3 of 10: of the 120 sets, C(8, 3) = 56 hold no two consecutive numbers.
  int without = 0;
  EverySet(3, 10, [&](const std::vector<int>& set) {
    without += set[1] != set[0] + 1 && set[2] != set[1] + 1 ? 1 : 0;
  });
  ASSERT_EQ(without, 56);
  // Two drawings, neither with a neighbour: (56/120)^2, doubled.
  const DrawSample apart = SampleOf({DrawOf({1, 3, 5}), DrawOf({2, 6, 9})}, 3, 10);
  const TestOutcome test = RunBatteryTest(BatteryTest::Consecutive, apart);
  EXPECT_EQ(test.statistic, 0);
  EXPECT_NEAR(test.pValue, 2 * (56.0 / 120) * (56.0 / 120), 1e-12);
}

TEST(HolmVerdict, ScalesTheSortedPValuesDownTheirRanksAndNeverLetsThemFall) {
  std::vector<TestOutcome> tests(3);
  tests[0].pValue = 0.01;
  tests[1].pValue = 0.04;
  tests[2].pValue = 0.03;
  // 0.01 x 3 = 0.03; 0.03 x 2 = 0.06; 0.04 x 1 = 0.04, raised to 0.06.
  const BatteryVerdict verdict = HolmVerdict(tests);
  EXPECT_DOUBLE_EQ(verdict.adjusted[0], 0.03);
  EXPECT_DOUBLE_EQ(verdict.adjusted[1], 0.06);
  EXPECT_DOUBLE_EQ(verdict.adjusted[2], 0.06);
  EXPECT_DOUBLE_EQ(verdict.pValue, 0.03);
}

TEST(LongestAbsenceChance, IsTheChanceThatAnyOfTheNumbersStaysAwaySoLong) {
  // One of two numbers per drawing: one stays away from L drawings when all L
  // draw the other, with chance 2 x (1/2)^L.
  for (int absence = 1; absence <= 10; ++absence)
    EXPECT_NEAR(LongestAbsenceChance(1, 2, absence), 2 * std::pow(0.5, absence), 1e-15);
  EXPECT_EQ(LongestAbsenceChance(5, 30, 0), 1.0);
  // Against a seeded simulation of fair drawings.
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    FairDraws fair(game.numbers, game.of, 99);
    DrawSample sample;
    const int absence = 3 * game.of / game.numbers;
    constexpr int Runs = 20000;
    int found = 0;
    for (int run = 0; run < Runs; ++run) {
      fair.Fill(sample, absence);
      std::vector<bool> seen(static_cast<std::size_t>(game.of) + 1);
      for (const std::uint8_t number : sample.numbers) seen[number] = true;
      found += std::count(seen.begin() + 1, seen.end(), false) > 0 ? 1 : 0;
    }
    const double p = LongestAbsenceChance(game.numbers, game.of, absence);
    EXPECT_NEAR(static_cast<double>(found) / Runs, p, 5 * std::sqrt(p * (1 - p) / Runs) + 1e-3);
  }
}

TEST(SimulationsFor, TwentyThousandFairHistoriesUnlessTheHistoryIsLong) {
  EXPECT_EQ(SimulationsFor(5, 10), 20000);
  EXPECT_EQ(SimulationsFor(5, 364), 20000);
  // 4 x 10^8 over 5000 drawings of 5 numbers and 10 pairs.
  EXPECT_EQ(SimulationsFor(5, 5000), 5333);
  EXPECT_EQ(SimulationsFor(7, 16438), 2000);
}

TEST(FairDraws, GivesKDifferentNumbersOfOneToNAscending) {
  FairDraws fair(7, 35, 1);
  DrawSample sample;
  fair.Fill(sample, 500);
  ASSERT_EQ(sample.numbers.size(), 3500u);
  for (int d = 0; d < 500; ++d) {
    const std::uint8_t* drawing = sample.Drawing(d);
    EXPECT_GE(drawing[0], 1);
    EXPECT_LE(drawing[6], 35);
    for (int i = 1; i < 7; ++i) EXPECT_LT(drawing[i - 1], drawing[i]);
  }
}

}  // namespace
