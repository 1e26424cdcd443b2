/*
 * Checks how often each number was drawn, over a window of recent rows or over the archive up to a
 * selected draw, and the largest and smallest of those counts. CountNumbers reads RecentDraws and
 * CountArchiveSpan reads the archive, yet both give a table indexed by the number itself, which
 * CountExtremes then scans. Entry 0 collects the zeros of blank rows and takes no part in the
 * extremes. The archive count must come out the same with block tallies as without them.
 */
#include "analysis/FrequencyCounts.h"

#include <gtest/gtest.h>

#include <numeric>

#include "store/EmbeddedHistory.h"
#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

struct WindowCase : NamedCase {
  int row;
  int window;
  int expectedCount;
};

class CountNumbersWindow : public testing::TestWithParam<WindowCase> {};

// The cases come mostly in pairs on both sides of a window start: row 101 is in window 2 but not
// in window 3, which starts at 151. Number 1 is not in the draw, so its entry must stay 0.
TEST_P(CountNumbersWindow, CountsOnlyRowsFromTheWindowStartToRow200) {
  const auto& c = GetParam();
  const auto history = fixture::WithRecentRows({{c.row, MakeDraw(3, 9, 14, 22, 30)}});
  const NumberCounts counts = CountNumbers(history, c.window);
  EXPECT_EQ(counts[14], c.expectedCount);
  EXPECT_EQ(counts[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, CountNumbersWindow,
                         testing::Values(WindowCase{"Row190InWindow4", 190, 4, 1},
                                         WindowCase{"Row190NotInWindow5", 190, 5, 0},
                                         WindowCase{"Row101InWindow2", 101, 2, 1},
                                         WindowCase{"Row101NotInWindow3", 101, 3, 0},
                                         WindowCase{"Row1InWindow1", 1, 1, 1},
                                         WindowCase{"Row100NotInWindow2", 100, 2, 0},
                                         WindowCase{"Row200InWindow5", 200, 5, 1},
                                         WindowCase{"Row191InWindow5", 191, 5, 1}),
                         CaseName);

TEST(CountNumbers, NumberInEveryDrawOfWindow5CountsTenAndAnUndrawnNumberZero) {
  DrawHistory history = fixture::WithRecentRows({});
  for (int row = 191; row <= 200; ++row) history.RecentDraws[row] = MakeDraw(7, 8, 9, 10, 11);
  // Row 150 lies just before window 3 and inside window 2, so the count of 7 rises from 10 to 11
  // between them. It also holds number 1, which window 5 must not see.
  history.RecentDraws[150] = MakeDraw(1, 2, 3, 4, 7);
  const NumberCounts counts = CountNumbers(history, 5);
  EXPECT_EQ(counts[7], 10);
  EXPECT_EQ(counts[1], 0);
  const CountRange range = CountExtremes(counts);
  EXPECT_EQ(range.LargestCount, 10);
  EXPECT_EQ(range.SmallestCount, 0);
  EXPECT_EQ(CountNumbers(history, 3)[7], 10);
  EXPECT_EQ(CountNumbers(history, 2)[7], 11);
}

TEST(CountNumbers, RowsWithoutNumbersGoToEntryZero) {
  const auto history = fixture::WithRecentRows({{195, MakeDraw(1, 2, 3, 4, 5)}});
  // Window 5 has ten rows and nine of them are blank, with five zeros each: 9 x 5 = 45.
  EXPECT_EQ(CountNumbers(history, 5)[0], 45);
}

TEST(CountNumbers, FullWindowsAddUpToFiveTimesTheirSizeAndAreNeverAllEqual) {
  const auto history = fixture::WithFullRecentRows();
  for (int window = 1; window <= 5; ++window) {
    const NumberCounts counts = CountNumbers(history, window);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(std::accumulate(counts.begin() + 1, counts.end(), 0), 5 * WindowSize[window]);
    const CountRange range = CountExtremes(counts);
    // The totals are 1000, 500, 250, 125 and 50. None of them divides evenly by 30, so the thirty
    // counts cannot all be equal.
    EXPECT_GT(range.LargestCount, range.SmallestCount) << "window " << window;
  }
}

struct ExtremesCase : NamedCase {
  NumberCounts counts;
  int largest;
  int smallest;
};

// Gives 3 for number 1 up to 32 for number 30, so the extremes sit at the two ends of the scan and
// a loop that stops one short would miss one.
NumberCounts Rising() {
  NumberCounts counts{};
  for (int n = 1; n <= 30; ++n) counts[n] = static_cast<std::int16_t>(n + 2);
  return counts;
}

NumberCounts AllEqual(std::int16_t value) {
  NumberCounts counts{};
  counts.fill(value);
  // 99 is above the other values used here, so reading this entry would show up as a wrong largest
  // count.
  counts[0] = 99;  // never read
  return counts;
}

class CountExtremesCases : public testing::TestWithParam<ExtremesCase> {};

// The largest count never falls below 1, so a table of zeros gives 1 as largest and 0 as smallest.
TEST_P(CountExtremesCases, FindsLargestFromOneAndSmallestFrom32000) {
  const auto& c = GetParam();
  const CountRange range = CountExtremes(c.counts);
  EXPECT_EQ(range.LargestCount, c.largest);
  EXPECT_EQ(range.SmallestCount, c.smallest);
}

INSTANTIATE_TEST_SUITE_P(Tables, CountExtremesCases,
                         testing::Values(ExtremesCase{"AllZeroGivesLargestOne", AllEqual(0), 1, 0},
                                         ExtremesCase{"RisingCountsSmallestIsFirst", Rising(), 32,
                                                      3},
                                         ExtremesCase{"AllEqual", AllEqual(6), 6, 6},
                                         ExtremesCase{"EntryZeroIgnored", AllEqual(2), 2, 2}),
                         CaseName);

TEST(CountArchiveSpan, CountsDrawsFromTheFirstThroughTheSelectedOne) {
  DrawHistory history;
  history.DrawArchive = {MakeDraw(1, 2, 3, 4, 5), MakeDraw(1, 6, 7, 8, 9),
                         MakeDraw(1, 2, 10, 11, 12)};
  history.DrawCount = 3;
  // The selected index is itself included: index 0 counts one draw and index 2 counts three, which
  // makes 15 numbers in all.
  const NumberCounts first = CountArchiveSpan(history, 0);
  EXPECT_EQ(first[1], 1);
  EXPECT_EQ(first[6], 0);
  const NumberCounts all = CountArchiveSpan(history, 2);
  EXPECT_EQ(all[1], 3);
  EXPECT_EQ(all[2], 2);
  EXPECT_EQ(all[12], 1);
  EXPECT_EQ(all[0], 0);
  EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 15);
}

// With the history's block tallies, the count to any draw is the one made draw by draw.
TEST(CountArchiveSpan, TalliedHistoryCountsAsTheArchiveDrawByDraw) {
  DrawHistory tallied = EmbeddedHistory();
  for (int b = 364; b < 1000; ++b)
    AppendDraw(tallied, MakeDraw(b % 26 + 1, b % 26 + 2, b % 26 + 3, b % 26 + 4, b % 26 + 5));
  // Changes a draw that was already appended, so a tally that is not updated with it would differ
  // from the plain count. Draw 900 held 17 to 21 before (900 modulo 26 is 16) and now holds 30.
  ReplaceDraw(tallied, 900, MakeDraw(1, 2, 3, 4, 30));
  ASSERT_TRUE(HasBlockTallies(tallied));
  // Copied after the replacement, so both histories hold the same draws and differ only in the
  // tallies.
  DrawHistory plain = tallied;
  plain.BlockTallies.clear();
  ASSERT_FALSE(HasBlockTallies(plain));
  // The indexes lie around multiples of 64 (63 and 64, 127 and 128, 959 and 960) and around the
  // replaced draw 900. The -1 comes before the first draw and 1200 past the last one appended;
  // there too both ways of counting must agree.
  for (int selected :
       {-1, 0, 62, 63, 64, 65, 127, 128, 363, 640, 899, 900, 959, 960, 998, 999, 1200}) {
    SCOPED_TRACE(selected);
    EXPECT_EQ(CountArchiveSpan(tallied, selected), CountArchiveSpan(plain, selected));
  }
  // The replaced draw is counted as it is now.
  EXPECT_EQ(CountArchiveSpan(tallied, 900)[30], CountArchiveSpan(tallied, 899)[30] + 1);
}

// These figures are tied to the embedded draws and must be worked out again whenever that data
// changes.
TEST(CountArchiveSpan, WholeEmbeddedHistoryHas27MostAnd5Least) {
  const DrawHistory& history = EmbeddedHistory();
  const NumberCounts counts = CountArchiveSpan(history, history.DrawCount - 1);
  EXPECT_EQ(counts[27], 78);
  EXPECT_EQ(counts[5], 46);
  const CountRange range = CountExtremes(counts);
  EXPECT_EQ(range.LargestCount, 78);
  EXPECT_EQ(range.SmallestCount, 46);
}

}  // namespace
