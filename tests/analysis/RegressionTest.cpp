/*
 * Checks a straight line fitted through a number's hits, which shows whether it has come more or
 * less often towards the newest row. BuildHitSeries turns a history into one flag per row, and
 * ComputeRegression fits the line over the rows of a window, with positions counted from 1 at the
 * window start. Most tests build the flags directly with HitsAt, so the expected values depend on
 * the fit alone. Two results carry a flag that tells whether they are defined: the correlation and
 * the regression factor.
 */
#include "analysis/Regression.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

// The rows are used as indexes unchecked, so they must lie within the series. A flag above 1 gives
// slopes that real hits cannot reach.
HitSeries HitsAt(const std::vector<int>& rows, std::uint8_t flag = 1) {
  HitSeries hits{};
  for (int row : rows) hits[row] = flag;
  return hits;
}

std::vector<int> EverySecondRowFrom192() {
  return {192, 194, 196, 198, 200};
}

struct RegressionCase : NamedCase {
  std::vector<int> hitRows;
  int window;
  double hitRate;
  double slope;
  // The line's value at position 0, one before the window's first row: for a hit in row 200 of
  // window 5, 0.1 - 5.5 x 4.5 / 82.5 = -0.2.
  double intercept;
  // The line's value at the newest row, position 10 in window 5: 0.1 + 4.5 x 4.5 / 82.5 =
  // 0.345455.
  double endValue;
  // The slope times 1000, so 0.0545455 becomes 54.5455.
  double factor;
  // False when the flags in the window are all alike, all 0 or all 1: they have no spread, and the
  // correlation would divide by zero.
  bool hasCorrelation;
  double correlation;
};

class ComputeRegressionCases : public testing::TestWithParam<RegressionCase> {};

// Expected values worked out by hand from the least-squares formulas, e.g. a
// single hit in row 200 of window 5: Sxy = 4.5, Sxx = 82.5, Syy = 0.9.
TEST_P(ComputeRegressionCases, MatchesHandWorkedValues) {
  const auto& c = GetParam();
  const WindowRegression result = ComputeRegression(HitsAt(c.hitRows), c.window);
  constexpr double tolerance = 5e-6;
  EXPECT_NEAR(result.HitRate, c.hitRate, 1e-12);
  EXPECT_NEAR(result.Slope, c.slope, tolerance);
  EXPECT_NEAR(result.Intercept, c.intercept, tolerance);
  EXPECT_NEAR(result.EndValue, c.endValue, tolerance);
  ASSERT_TRUE(result.HasRegressionFactor);
  EXPECT_NEAR(result.RegressionFactor, c.factor, 5e-4);
  EXPECT_EQ(result.HasCorrelation, c.hasCorrelation);
  // Without spread the correlation has no defined value, so it is compared only where the flag is
  // set.
  if (c.hasCorrelation) {
    EXPECT_NEAR(result.Correlation, c.correlation, tolerance);
    EXPECT_NEAR(100 * result.Correlation * result.Correlation, c.correlation * c.correlation * 100,
                1e-3);
  }
}

// Hits at the oldest and the newest row give the same slope with opposite signs. In window 4 there
// are 25 positions around a mean of 13, so Sxx is 1300 and one newest hit gives Sxy = 12.
INSTANTIATE_TEST_SUITE_P(
    Windows, ComputeRegressionCases,
    testing::Values(RegressionCase{"NotDrawn", {}, 1, 0, 0, 0, 0, 0, false, 0},
                    RegressionCase{"Window5OnlyNewest",
                                   {200},
                                   5,
                                   0.1,
                                   4.5 / 82.5,
                                   -0.2,
                                   0.345455,
                                   54.5455,
                                   true,
                                   0.522233},
                    RegressionCase{"Window5OnlyOldest",
                                   {191},
                                   5,
                                   0.1,
                                   -4.5 / 82.5,
                                   0.4,
                                   -0.145455,
                                   -54.5455,
                                   true,
                                   -0.522233},
                    RegressionCase{"Window5EverySecond", EverySecondRowFrom192(), 5, 0.5,
                                   2.5 / 82.5, 0.5 - 5.5 * 2.5 / 82.5, 0.5 + 4.5 * 2.5 / 82.5,
                                   30.3030, true, 0.174078},
                    RegressionCase{"Window4OnlyNewest",
                                   {200},
                                   4,
                                   0.04,
                                   12 / 1300.0,
                                   0.04 - 13 * 12 / 1300.0,
                                   0.04 + 12 * 12 / 1300.0,
                                   9.2308,
                                   true,
                                   0.339683},
                    RegressionCase{"RowBeforeWindowTakesNoPart", {190}, 5, 0, 0, 0, 0, 0, false, 0},
                    RegressionCase{"DrawnEveryTimeHasNoCorrelation",
                                   {191, 192, 193, 194, 195, 196, 197, 198, 199, 200},
                                   5,
                                   1,
                                   0,
                                   1,
                                   1,
                                   0,
                                   false,
                                   0}),
    CaseName);

TEST(ComputeRegression, MeanPositionIsTheMiddleOfEachWindow) {
  const HitSeries hits = HitsAt({150});
  // A window of n rows has its mean at (n + 1) / 2, as in 25 rows giving 13. The first entry only
  // fills index 0, since windows count from 1.
  const double expected[] = {0, 100.5, 50.5, 25.5, 13, 5.5};
  for (int window = 1; window <= 5; ++window)
    EXPECT_DOUBLE_EQ(ComputeRegression(hits, window).MeanPosition, expected[window]);
}

// A 0/1 series never reaches a slope of 10; larger flags show where the
// factor stops being defined (slope = flag * 4.5 / 82.5 for one newest hit).
TEST(ComputeRegression, RegressionFactorUndefinedFromASlopeOf10) {
  // 183 x 4.5 / 82.5 is about 9.98, just under the limit, while 184 gives about 10.04. A hit in
  // row 191 with flag 255 gives about -13.9, so the limit holds for falling lines too.
  const WindowRegression below = ComputeRegression(HitsAt({200}, 183), 5);
  EXPECT_TRUE(below.HasRegressionFactor);
  EXPECT_NEAR(below.RegressionFactor, 183 * 4500 / 82.5, 1e-6);
  EXPECT_FALSE(ComputeRegression(HitsAt({200}, 184), 5).HasRegressionFactor);
  EXPECT_FALSE(ComputeRegression(HitsAt({191}, 255), 5).HasRegressionFactor);
}

TEST(BuildHitSeries, FlagsEveryRowHoldingTheNumber) {
  const auto history = fixture::WithRecentRows({{1, MakeDraw(4, 8, 15, 16, 23)},
                                                {77, MakeDraw(1, 2, 3, 4, 5)},
                                                {200, MakeDraw(4, 9, 10, 11, 12)},
                                                {201, MakeDraw(4, 13, 14, 17, 18)}});
  const HitSeries hits = BuildHitSeries(history, 4);
  int total = 0;
  for (int row = 1; row <= 200; ++row) total += hits[row];
  // Number 4 is in four of the rows set above, but row 201 lies past the 200 rows summed here.
  EXPECT_EQ(total, 3);
  EXPECT_EQ(hits[1], 1);
  EXPECT_EQ(hits[77], 1);
  EXPECT_EQ(hits[200], 1);
  EXPECT_EQ(hits[0], 0);
  EXPECT_EQ(BuildHitSeries(history, 8)[1], 1);
  EXPECT_EQ(BuildHitSeries(history, 8)[77], 0);
}

}  // namespace
