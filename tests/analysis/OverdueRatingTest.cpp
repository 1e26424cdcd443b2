/*
 * Checks the score that tells how far each number lies behind the most drawn one, with recent
 * draws weighing more than old ones. RateOverdue splits rows 1 to 200 into five bands and adds a
 * fixed weight for each draw of a number, which gives its weighted frequency. A score is the
 * highest frequency minus the number's own, so the hottest number scores 0 and the coldest scores
 * OverdueRange. The tests go from one draw to a few and then to full rows, where sums can be
 * checked.
 */
#include "analysis/OverdueRating.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

struct SingleDrawCase : NamedCase {
  int row;
  // What one draw in the row's band adds: the band's factor over its divisor, such as 5 / 10 = 0.5
  // for rows 191 to 200 or 3 / 25 = 0.12 for rows 151 to 175.
  double weightedFrequency;
};

class RateOverdueSingleDraw : public testing::TestWithParam<SingleDrawCase> {};

// One draw of 1..5 and nothing else: those five get the band's weight per
// draw, every other number 0, so the range is that weighted frequency.
TEST_P(RateOverdueSingleDraw, WeighsTheDrawByItsBand) {
  const auto& c = GetParam();
  const OverdueRating rating =
      RateOverdue(fixture::WithRecentRows({{c.row, MakeDraw(1, 2, 3, 4, 5)}}));
  EXPECT_NEAR(rating.OverdueRange, c.weightedFrequency, 1e-12);
  // An exact comparison holds here because the hottest frequency is subtracted from itself.
  EXPECT_EQ(rating.OverdueScores[1], 0);
  EXPECT_EQ(rating.OverdueScores[5], 0);
  EXPECT_NEAR(rating.OverdueScores[6], c.weightedFrequency, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[30], c.weightedFrequency, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Bands, RateOverdueSingleDraw,
                         testing::Values(SingleDrawCase{"Band5Row191", 191, 0.5},
                                         SingleDrawCase{"Band5Row200", 200, 0.5},
                                         SingleDrawCase{"Band4Row176", 176, 4.0 / 12},
                                         SingleDrawCase{"Band4Row190", 190, 4.0 / 12},
                                         SingleDrawCase{"Band3Row151", 151, 0.12},
                                         SingleDrawCase{"Band2Row150", 150, 0.04},
                                         SingleDrawCase{"Band2Row101", 101, 0.04},
                                         SingleDrawCase{"Band1Row1", 1, 0.01},
                                         SingleDrawCase{"Band1Row100", 100, 0.01}),
                         CaseName);

// Band 4 has 15 rows but divides by 12, so a number in each of its draws gets 15 x 4 / 12 = 5.
// That equals the most band 5 can give, 10 x 5 / 10.
TEST(RateOverdue, AllFifteenDrawsOfBand4WeighFiveNotFour) {
  DrawHistory history = fixture::WithRecentRows({});
  for (int row = 176; row <= 190; ++row) history.RecentDraws[row] = MakeDraw(1, 2, 3, 4, 5);
  EXPECT_NEAR(RateOverdue(history).OverdueRange, 5.0, 1e-12);
}

TEST(RateOverdue, ScoresAreDistanceFromTheHottestNumber) {
  // F(1) = 0.5 + 4/12, F(2) = 0.5 + 0.01, F(6) = 4/12 + 0.01, F(10) = 0.01, F(13..30) = 0.
  const auto history = fixture::WithRecentRows({{195, MakeDraw(1, 2, 3, 4, 5)},
                                                {180, MakeDraw(1, 6, 7, 8, 9)},
                                                {50, MakeDraw(2, 6, 10, 11, 12)}});
  const OverdueRating rating = RateOverdue(history);
  const double hottest = 0.5 + 4.0 / 12;
  // Numbers 13 to 30 were not drawn and have frequency 0, so the range is the hottest frequency
  // itself.
  EXPECT_NEAR(rating.OverdueRange, hottest, 1e-12);
  EXPECT_EQ(rating.OverdueScores[1], 0);
  EXPECT_NEAR(rating.OverdueScores[2], hottest - 0.51, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[6], hottest - (4.0 / 12 + 0.01), 1e-12);
  EXPECT_NEAR(rating.OverdueScores[10], hottest - 0.01, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[13], hottest, 1e-12);
}

TEST(RateOverdue, FullRowsWeighEightyInAllAndNoScoreLeavesTheRange) {
  const auto history = fixture::WithFullRecentRows();
  const OverdueRating rating = RateOverdue(history);
  // Both start values lie outside the possible scores, so the first number replaces them.
  double smallest = 1e9;
  double largest = -1;
  double sumScores = 0;
  for (int n = 1; n <= 30; ++n) {
    smallest = std::min(smallest, rating.OverdueScores[n]);
    largest = std::max(largest, rating.OverdueScores[n]);
    sumScores += rating.OverdueScores[n];
  }
  EXPECT_EQ(smallest, 0);
  EXPECT_NEAR(largest, rating.OverdueRange, 1e-12);
  // Row r holds the numbers n with n - 1 = r modulo 6. Rows r = 2 modulo 6 (numbers
  // 3, 9, ..., 27) are hottest: 17 rows in band 1, 8 in band 2, 4 in band 3,
  // 3 in band 4 and 2 in band 5.
  const double hottest = 17 / 100.0 + 2 * 8 / 50.0 + 3 * 4 / 25.0 + 4 * 3 / 12.0 + 5 * 2 / 10.0;
  EXPECT_EQ(rating.OverdueScores[3], 0);
  EXPECT_EQ(rating.OverdueScores[27], 0);
  // Rows r = 3 modulo 6 (numbers 4, 10, ...) are coldest.
  const double coldest = 17 / 100.0 + 2 * 8 / 50.0 + 3 * 4 / 25.0 + 4 * 3 / 12.0 + 5 * 1 / 10.0;
  // The two differ by a single draw in band 5, so the range is 0.5.
  EXPECT_NEAR(rating.OverdueRange, hottest - coldest, 1e-12);
  // The thirty weighted frequencies hottest - score add up to 80.
  EXPECT_NEAR(30 * hottest - sumScores, 80, 1e-9);
}

}  // namespace
