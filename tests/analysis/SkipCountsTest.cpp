/*
 * Checks how many draws a number stayed away between hits, gathered in a table whose entry is the
 * length of the skip. CountSkips takes the hits that lie in the last span draws, measures each
 * from the hit before it, and adds the skip still running at the end. SkipSpan turns a window
 * choice into that span. Skips of 99 or more share entry 99.
 */
#include "analysis/SkipCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

#include "tests/analysis/HistoryFixture.h"
#include "tests/support/NamedCase.h"

namespace {

struct SkipCase : NamedCase {
  int drawCount;
  std::vector<int> hits;  // archive indexes holding the number 1
  int span;
  std::map<int, int> expected;  // entry -> count; every other entry 0
};

class CountSkipsCases : public testing::TestWithParam<SkipCase> {};

TEST_P(CountSkipsCases, CountsSkipsBetweenHitsAndTheRunningSkip) {
  const auto& c = GetParam();
  // The fixture puts number 1 in the draws at the hit indexes and nowhere else, which is why 1 is
  // the number asked for.
  const SkipCounts counts = CountSkips(fixture::ArchiveWithHits(c.drawCount, c.hits), 1, c.span);
  for (int entry = 0; entry < 100; ++entry) {
    const auto found = c.expected.find(entry);
    EXPECT_EQ(counts[entry], found == c.expected.end() ? 0 : found->second) << "entry " << entry;
  }
}

// The skip of a hit is its index minus the previous hit's, minus 1; a first hit has skipped the
// draws before it. With hits at 59, 90 and 99 and a span of 10, the hit at 90 still counts 30. If
// the newest draw is a hit, no running skip is added, so hits at 10 and 13 of 14 draws leave entry
// 0 empty.
INSTANTIATE_TEST_SUITE_P(
    Archives, CountSkipsCases,
    testing::Values(
        SkipCase{"NeverDrawnHasOnlyTheRunningSkipInEntry99", 364, {}, 364, {{99, 1}}},
        SkipCase{"NeverDrawnShortArchiveRunningSkipIsTheDrawCount", 40, {}, 10, {{40, 1}}},
        SkipCase{"HitsInDraws10And13SkipTwo", 14, {10, 13}, 14, {{10, 1}, {2, 1}}},
        SkipCase{"ConsecutiveHitsSkipZero", 20, {18, 19}, 20, {{18, 1}, {0, 1}}},
        SkipCase{"LastDrawnThreeBeforeTheEnd", 30, {26}, 30, {{26, 1}, {3, 1}}},
        SkipCase{"AbsentFromTheSpanLeavesOnlyTheRunningSkip", 50, {5, 30}, 10, {{19, 1}}},
        SkipCase{"FirstDrawHitCountsForTheWholeArchive", 300, {0, 299}, 300, {{0, 1}, {99, 1}}},
        SkipCase{"FirstDrawHitNotInAShorterSpan", 300, {0, 299}, 200, {{99, 1}}},
        SkipCase{"SkipBeforeTheSpanStillMeasuredFromThePreviousHit",
                 100,
                 {59, 90, 99},
                 10,
                 {{30, 1}, {8, 1}}},
        SkipCase{"Skip98GoesToEntry98", 200, {98, 199}, 200, {{98, 1}, {99, 1}}},
        SkipCase{"Skip99And150GoToEntry99", 300, {99, 250, 299}, 300, {{99, 2}, {48, 1}}}),
    CaseName);

TEST(CountSkips, EntriesAddUpToHitsInTheSpanPlusTheRunningSkip) {
  const std::vector<int> hits{2, 40, 41, 100, 250, 330, 355, 360};
  const auto history = fixture::ArchiveWithHits(364, hits);
  for (int choice = 1; choice <= 6; ++choice) {
    const int span = SkipSpan(history, choice);
    const SkipCounts counts = CountSkips(history, 1, span);
    int inSpan = 0;
    for (int index : hits) inSpan += index >= 364 - span;
    // The one extra entry is the running skip, which exists because the newest draw, index 363, is
    // not a hit.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), inSpan + 1) << "span " << span;
    EXPECT_EQ(counts[3], 1);  // the running skip after draw 360
  }
}

TEST(SkipSpan, WindowChoicesGiveTheirDrawsAndSixEveryDraw) {
  const auto history = fixture::ArchiveWithHits(364, {});
  // Index 0 is a filler, since choices count from 1. Choice 6 follows the archive's size, here
  // 364.
  const int expected[] = {0, 200, 100, 50, 25, 10, 364};
  for (int choice = 1; choice <= 6; ++choice)
    EXPECT_EQ(SkipSpan(history, choice), expected[choice]);
}

}  // namespace
