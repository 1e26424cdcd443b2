/*
 * Checks a chi-square test of whether the thirty numbers come equally often, together with each
 * number's residual and current skip. TestCounts works on a finished count table and a number of
 * draws, while TestRandomness first takes both from a history, for a window or for the whole
 * archive. The first tests feed tables directly so that the statistic can be worked out by hand.
 * The later ones check which draws are counted and how long each number has been absent.
 */
#include "analysis/RandomnessTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/analysis/HistoryFixture.h"

namespace {

// Shifts the list by one, so that its first value becomes the count of number 1 and entry 0 stays
// 0. The list must not hold more than thirty values.
NumberCounts CountsOf(const std::vector<int>& counts) {
  NumberCounts table{};
  for (std::size_t n = 0; n < counts.size(); ++n)
    table[n + 1] = static_cast<std::int16_t>(counts[n]);
  return table;
}

TEST(TestCounts, EvenCountsGiveAStatisticOfZeroAndAPValueOfOne) {
  // The counts must add up to five times the draws: 30 x 10 = 5 x 60. Each number is then expected
  // 60 x 5 / 30 = 10 times.
  const RandomnessTest test = TestCounts(CountsOf(std::vector<int>(30, 10)), 60);
  EXPECT_EQ(test.statistic, 0);
  EXPECT_EQ(test.pValue, 1);
  EXPECT_EQ(test.degreesOfFreedom, 29);
  for (const NumberFit& fit : test.numbers) {
    EXPECT_EQ(fit.expected, 10);
    EXPECT_EQ(fit.residual, 0);
  }
}

struct FixedCounts {
  const char* name;
  std::vector<int> counts;
  int draws;
  double statistic;  // the Pearson sum by hand, times 29/25
  double pValue;     // from the chi-square closed form for 29 degrees
};

TEST(TestCounts, ScalesThePearsonSumForDrawingWithoutReplacement) {
  const FixedCounts cases[] = {
      {"60 draws, eight numbers off by 1..5",
       {15, 5,  13, 7,  12, 8,  11, 9,  10, 10, 10, 10, 10, 10, 10,
        10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
       60,
       7.8 * 29 / 25,
       0.9998550038865982},
      {"120 draws, eighteen numbers off by 1..9",
       {29, 11, 28, 12, 27, 13, 26, 14, 25, 15, 24, 16, 23, 17, 22,
        18, 21, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
       120,
       33.06,
       0.2753255516235515},
  };
  for (const FixedCounts& c : cases) {
    SCOPED_TRACE(c.name);
    const RandomnessTest test = TestCounts(CountsOf(c.counts), c.draws);
    EXPECT_NEAR(test.statistic, c.statistic, 1e-9);
    // The tolerance scales with the p-value, so a small one is checked as strictly as a large one.
    EXPECT_NEAR(test.pValue, c.pValue, c.pValue * 1e-9);
    EXPECT_EQ(test.draws, c.draws);
  }
}

TEST(TestCounts, StandardisesEachResidualByTheBinomialSpread) {
  const RandomnessTest test =
      TestCounts(CountsOf({29, 11, 28, 12, 27, 13, 26, 14, 25, 15, 24, 16, 23, 17, 22,
                           18, 21, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}),
                 120);
  // 120 draws: expected 20, spread sqrt(20 x 25/30).
  EXPECT_EQ(test.numbers[0].number, 1);
  EXPECT_EQ(test.numbers[0].count, 29);
  EXPECT_NEAR(test.numbers[0].residual, 9 / std::sqrt(50.0 / 3), 1e-12);
  EXPECT_NEAR(test.numbers[1].residual, -9 / std::sqrt(50.0 / 3), 1e-12);
  EXPECT_EQ(test.numbers[29].number, 30);
  EXPECT_EQ(test.numbers[29].residual, 0);
}

TEST(TestRandomness, ANumberInEveryDrawingGivesAPValueNearZero) {
  std::vector<Draw> archive;
  for (int i = 0; i < 200; ++i) {
    const int base = 2 + (4 * i) % 28;  // four of 2..29 in turn, never 30
    archive.push_back(MakeDraw(1, base, base + 1, base + 2, base + 3));
  }
  const DrawHistory history = HistoryFromArchive(archive);
  // The 200 draws just fill window 1. Number 1 is expected 33.3 times with a spread of about 5.3,
  // so 200 hits lie more than 31 spreads above.
  const RandomnessTest test = TestRandomness(history, 1);
  EXPECT_EQ(test.numbers[0].count, 200);
  EXPECT_EQ(test.draws, 200);
  EXPECT_LT(test.pValue, 1e-50);
  EXPECT_GT(test.numbers[0].residual, 20);
}

TEST(TestRandomness, CountsTheRowsOfTheWindowOrTheWholeArchive) {
  // Rows 1..200 hold the five numbers n with n = r + 1 (mod 6): ten numbers
  // come 34 times, twenty 33 times; rows 191..200 give twenty 2s and ten 1s.
  DrawHistory history = fixture::WithFullRecentRows();
  RandomnessTest test = TestRandomness(history, 1);
  EXPECT_EQ(test.draws, 200);
  // Ten numbers are 2/3 above the expected 33 1/3 and twenty are 1/3 below: the squares add up to
  // 6.667, over 33.33 that is 0.2, and times 29/25 it is 0.232.
  EXPECT_NEAR(test.statistic, 0.232, 1e-12);
  EXPECT_NEAR(test.pValue, 1.0, 1e-12);
  test = TestRandomness(history, 5);
  EXPECT_EQ(test.draws, 10);
  // Here 1 2/3 are expected, so the same sum of squares gives 4, and 4 x 29/25 = 4.64.
  EXPECT_NEAR(test.statistic, 4.64, 1e-12);
  EXPECT_NEAR(test.pValue, 0.9999999313229266, 1e-12);

  // This fixture fills only the archive and leaves the recent rows blank, so the counts below can
  // come only from the archive.
  history = fixture::ArchiveWithHits(300, {10, 250});
  test = TestRandomness(history, WholeArchiveWindow);
  EXPECT_EQ(test.draws, 300);
  EXPECT_EQ(test.numbers[0].count, 2);
  EXPECT_EQ(test.numbers[5].count, 298);
}

TEST(TestRandomness, GivesEveryNumbersCurrentSkipAndItsChance) {
  // Number 1..5 last came at index 250 of 300, 6..10 in the newest draw, 11..30 never.
  const RandomnessTest test = TestRandomness(fixture::ArchiveWithHits(300, {10, 250}), 1);
  // The skip counts the draws after the last hit, 299 - 250 = 49, and its chance is that of
  // missing 49 times in a row at 25/30 each. A number never drawn has skipped the whole archive,
  // 300 draws.
  EXPECT_EQ(test.numbers[0].currentSkip, 49);
  EXPECT_NEAR(test.numbers[0].skipProbability, std::pow(25.0 / 30, 49), 1e-15);
  EXPECT_EQ(test.numbers[4].currentSkip, 49);
  EXPECT_EQ(test.numbers[5].currentSkip, 0);
  EXPECT_EQ(test.numbers[5].skipProbability, 1);
  EXPECT_EQ(test.numbers[10].currentSkip, 300);
  EXPECT_EQ(test.numbers[29].currentSkip, 300);
}

// With no draws the expected count is 0, so dividing by it would give no usable number. The result
// must be plain zeros and a p-value of 1 instead.
TEST(TestCounts, NoDrawsGiveNoEvidenceAgainstAFairDraw) {
  const RandomnessTest test = TestCounts(NumberCounts{}, 0);
  EXPECT_EQ(test.statistic, 0);
  EXPECT_EQ(test.pValue, 1);
  EXPECT_EQ(test.numbers[0].residual, 0);
}

}  // namespace
