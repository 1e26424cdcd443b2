#include "store/EmbeddedHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "store/HistoryFile.h"

namespace {

struct KnownDraw {
  int index;
  Draw draw;
};

// The game's published draws that the program quotes.
const KnownDraw KnownDraws[] = {
    {0, {{6, 9, 19, 24, 26}}},    {1, {{2, 12, 15, 23, 26}}},   {2, {{2, 5, 7, 15, 27}}},
    {164, {{2, 5, 8, 15, 28}}},   {199, {{7, 10, 17, 18, 24}}}, {200, {{15, 21, 23, 26, 29}}},
    {361, {{7, 14, 17, 25, 26}}}, {362, {{8, 14, 18, 21, 28}}}, {363, {{1, 7, 10, 27, 30}}},
};

TEST(EmbeddedHistory, HasTheStoredCounters) {
  const DrawHistory& history = EmbeddedHistory();
  EXPECT_EQ(history.DrawCount, 364);
  EXPECT_EQ(history.LastSlot, 164);
  EXPECT_EQ(history.WrapCount, 1);
  EXPECT_EQ(history.DrawArchive.size(), 364u);
  EXPECT_EQ(CheckInvariant(history), std::nullopt);
  EXPECT_EQ(&history, &EmbeddedHistory());
}

TEST(EmbeddedHistory, HoldsThePublishedDraws) {
  const DrawHistory& history = EmbeddedHistory();
  for (const KnownDraw& known : KnownDraws)
    EXPECT_EQ(history.DrawArchive[known.index], known.draw) << "index " << known.index;

  const Draw last{{1, 7, 10, 27, 30}};
  const Draw oldestRecent{{2, 5, 8, 15, 28}};
  EXPECT_EQ(history.RecentDraws[200], last);
  EXPECT_EQ(history.DrawRing[164], last);
  EXPECT_EQ(history.RecentDraws[1], oldestRecent);
  EXPECT_EQ(history.DrawRing[165], oldestRecent);
  EXPECT_TRUE(history.RecentDraws[201].IsEmpty());
  EXPECT_EQ(history.DrawRing[1], (Draw{{15, 21, 23, 26, 29}}));
  EXPECT_EQ(history.DrawRing[200], (Draw{{7, 10, 17, 18, 24}}));
  for (int row = 1; row <= 200; ++row)
    ASSERT_EQ(history.RecentDraws[row], history.DrawArchive[row + 163]) << "row " << row;
}

TEST(EmbeddedHistory, TwentySevenIsDrawnMostAndFiveLeast) {
  std::array<int, 31> counts{};
  for (const Draw& draw : EmbeddedHistory().DrawArchive)
    for (auto n : draw.Numbers()) ++counts[n];
  EXPECT_EQ(counts[27], 78);
  EXPECT_EQ(counts[5], 46);
  for (int n = 1; n <= 30; ++n) {
    if (n == 5 || n == 27) continue;
    EXPECT_GT(counts[n], 46) << "number " << n;
    EXPECT_LT(counts[n], 78) << "number " << n;
  }
}

TEST(EmbeddedHistory, EveryPrefixHasUnequalCountsWithinTheChartSpread) {
  std::array<int, 31> counts{};
  int end = 0;
  for (const Draw& draw : EmbeddedHistory().DrawArchive) {
    for (auto n : draw.Numbers()) ++counts[n];
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.end());
    ASSERT_GT(*high - *low, 0) << "through draw " << end;
    ASSERT_LE(*high - *low, 32) << "through draw " << end;
    ++end;
  }
}

TEST(EmbeddedHistory, DataFileSaysWhatIsSampleData) {
  const std::string text = EmbeddedHistoryCsv();
  ASSERT_EQ(text.front(), '#');
  const std::string comments = text.substr(0, text.find("\ndate,n1,n2,n3,n4,n5\n"));
  EXPECT_NE(comments.find("GENERATED SAMPLE DATA"), std::string::npos);
  EXPECT_NE(comments.find("--history FILE.csv"), std::string::npos);
  for (const KnownDraw& known : KnownDraws)
    EXPECT_NE(comments.find(IsoDateOfDraw(known.index)), std::string::npos) << known.index;
}

}  // namespace
