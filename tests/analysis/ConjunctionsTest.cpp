/*
 * Checks how often other numbers share a draw with a tested number inside a window of recent rows,
 * and how the smallest and largest of those counts are found. Hand-built histories go through
 * CountConjunctions, and its table is then passed to ConjunctionExtremes together with the same
 * tested number. That number must be passed both times, because its own entry stays 0 and has to
 * be kept out of the extremes. The last count test uses a full history and checks sums instead of
 * single entries.
 */
#include "analysis/Conjunctions.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

// Row 190 is the last row before window 5, which covers rows 191 to 200, so the only draw with 9
// is not counted. The largest count still comes out as 1 for a table of zeros.
TEST(CountConjunctions, TestedNumberAbsentFromTheWindowGivesNothing) {
  const auto history = fixture::WithRecentRows({{190, MakeDraw(9, 1, 2, 3, 4)}});
  const Conjunctions result = CountConjunctions(history, 9, 5);
  EXPECT_EQ(result.DrawnCount, 0);
  for (auto count : result.ConjunctionCounts) EXPECT_EQ(count, 0);
  const ConjunctionRange range = ConjunctionExtremes(result.ConjunctionCounts, 9);
  EXPECT_EQ(range.SmallestConjunction, 0);
  EXPECT_EQ(range.LargestConjunction, 1);
}

TEST(CountConjunctions, OneDrawInWindow5GivesFourOthersOne) {
  const auto history = fixture::WithRecentRows(
      {{195, MakeDraw(9, 1, 2, 3, 4)}, {196, MakeDraw(10, 11, 12, 13, 14)}});
  const Conjunctions result = CountConjunctions(history, 9, 5);
  EXPECT_EQ(result.DrawnCount, 1);
  EXPECT_EQ(result.ConjunctionCounts[9], 0);
  int ones = 0;
  for (int n = 1; n <= 30; ++n) ones += result.ConjunctionCounts[n] == 1;
  EXPECT_EQ(ones, 4);
  // Number 10 is in the window too, but in a row without 9, so it shares no draw with it.
  EXPECT_EQ(result.ConjunctionCounts[10], 0);
  const ConjunctionRange range = ConjunctionExtremes(result.ConjunctionCounts, 9);
  EXPECT_EQ(range.SmallestConjunction, 0);
  EXPECT_EQ(range.LargestConjunction, 1);
}

struct WindowCase : NamedCase {
  int window;
  int drawn;
  int withTwo;
};

class CountConjunctionsWindow : public testing::TestWithParam<WindowCase> {};

// Windows 1 to 5 start at rows 1, 101, 151, 176 and 191 and end at row 200. Window 2 therefore
// sees rows 150, 190 and 200: three draws, two of them with number 2. Row 201 must not count in
// any window, and row 200 is in each of them, which keeps entry 14 at 1.
TEST_P(CountConjunctionsWindow, CountsRowsFromTheWindowStartOnly) {
  const auto& c = GetParam();
  const auto history = fixture::WithRecentRows({{100, MakeDraw(7, 2, 3, 4, 5)},
                                                {150, MakeDraw(7, 2, 8, 9, 10)},
                                                {190, MakeDraw(7, 2, 11, 12, 13)},
                                                {200, MakeDraw(7, 14, 15, 16, 17)},
                                                {201, MakeDraw(7, 2, 18, 19, 20)}});
  const Conjunctions result = CountConjunctions(history, 7, c.window);
  EXPECT_EQ(result.DrawnCount, c.drawn);
  EXPECT_EQ(result.ConjunctionCounts[2], c.withTwo);
  EXPECT_EQ(result.ConjunctionCounts[14], 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, CountConjunctionsWindow,
                         testing::Values(WindowCase{"Window1", 1, 4, 3},
                                         WindowCase{"Window2", 2, 3, 2},
                                         WindowCase{"Window3", 3, 2, 1},
                                         WindowCase{"Window4", 4, 2, 1},
                                         WindowCase{"Window5", 5, 1, 0}),
                         CaseName);

TEST(CountConjunctions, OtherCountsAddUpToFourTimesDrawnCount) {
  const auto history = fixture::WithFullRecentRows();
  for (int tested = 1; tested <= 30; ++tested) {
    for (int window = 1; window <= 5; ++window) {
      const Conjunctions result = CountConjunctions(history, tested, window);
      const int sum =
          std::accumulate(result.ConjunctionCounts.begin(), result.ConjunctionCounts.end(), 0);
      // Each draw holding the tested number brings four others, so 33 draws make a sum of 132.
      EXPECT_EQ(sum, 4 * result.DrawnCount) << tested << " in window " << window;
      EXPECT_EQ(result.ConjunctionCounts[tested], 0);
    }
  }
  // Row r holds the five numbers n with n - 1 = r modulo 6: number 1 is in the
  // 33 rows 6, 12, ..., 198, always with 7, 13, 19 and 25.
  const Conjunctions one = CountConjunctions(history, 1, 1);
  EXPECT_EQ(one.DrawnCount, 33);
  EXPECT_EQ(one.ConjunctionCounts[7], 33);
  EXPECT_EQ(one.ConjunctionCounts[2], 0);
}

TEST(ConjunctionExtremes, LeavesOutTheTestedNumber) {
  ConjunctionCountTable counts{};
  counts.fill(4);
  counts[12] = 0;
  EXPECT_EQ(ConjunctionExtremes(counts, 12).SmallestConjunction, 4);
  EXPECT_EQ(ConjunctionExtremes(counts, 12).LargestConjunction, 4);
  // A large count at the tested number must not become the largest either. Testing number 1 below
  // brings entry 12 back in, and the 90 appears.
  counts[12] = 90;
  counts[30] = 2;
  const ConjunctionRange range = ConjunctionExtremes(counts, 12);
  EXPECT_EQ(range.LargestConjunction, 4);
  EXPECT_EQ(range.SmallestConjunction, 2);
  EXPECT_EQ(ConjunctionExtremes(counts, 1).LargestConjunction, 90);
}

}  // namespace
