#include "analysis/Trend.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

struct TrendCase : NamedCase {
  int drawCount;
  std::vector<int> hits;  // archive indexes holding the number 1
  int start;
  int end;
  int expectedDrawCount;
  int expectedLast;
  std::vector<std::int16_t> expectedSeries;  // empty: check length and last value only
  std::size_t expectedLength;
  int expectedFinal;
};

class ComputeTrendCases : public testing::TestWithParam<TrendCase> {};

TEST_P(ComputeTrendCases, RisesByFiveOnAHitAndFallsByOneOtherwise) {
  const auto& c = GetParam();
  const TrendResult trend =
      ComputeTrend(fixture::ArchiveWithHits(c.drawCount, c.hits), 1, c.start, c.end);
  EXPECT_EQ(trend.TrendDrawCount, c.expectedDrawCount);
  EXPECT_EQ(trend.TrendLast, c.expectedLast);
  ASSERT_EQ(trend.TrendSeries.size(), c.expectedLength);
  EXPECT_EQ(trend.TrendSeries.back(), c.expectedFinal);
  if (!c.expectedSeries.empty()) {
    EXPECT_EQ(trend.TrendSeries, c.expectedSeries);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ComputeTrendCases,
    testing::Values(
        TrendCase{"LastDrawAsStartHit", 364, {363}, 363, 364, 1, 363, {5}, 1, 5},
        TrendCase{"LastDrawAsStartMiss", 364, {362}, 363, 364, 1, 363, {-1}, 1, -1},
        TrendCase{
            "SixDrawsOneHitEndLevel", 364, {360}, 358, 364, 6, 363, {-1, -2, 3, 2, 1, 0}, 6, 0},
        TrendCase{"WholeStoredHistory", 364, {0, 363}, 0, 364, 364, 363, {}, 364, 12 - 364},
        TrendCase{"Exactly600Draws", 700, {}, 100, 700, 600, 699, {}, 600, -600},
        TrendCase{"601DrawsStopOneShortOfTheLast", 700, {699}, 99, 700, 601, 698, {}, 600, -600},
        TrendCase{"LongSpanCoversTheFirst600FromTheStart",
                  2000,
                  {0, 599, 600, 1999},
                  0,
                  2000,
                  2000,
                  599,
                  {},
                  600,
                  12 - 600}),
    CaseName);

}  // namespace
