#include "analysis/TicketCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/MatchOdds.h"
#include "tests/support/TestDraws.h"

namespace {

DrawHistory ArchiveOf(std::vector<Draw> draws) {
  DrawHistory history;
  history.DrawArchive = std::move(draws);
  history.DrawCount = static_cast<std::int16_t>(history.DrawArchive.size());
  return history;
}

TEST(CheckTicket, CountsEveryDrawingByMatchesAndListsThreeOrMore) {
  const DrawHistory history = ArchiveOf({
      MakeDraw(12, 13, 14, 15, 16),  // 0 matches
      MakeDraw(1, 2, 9, 10, 11),     // 2
      MakeDraw(1, 2, 3, 7, 8),       // 3
      MakeDraw(5, 20, 21, 22, 23),   // 1
      MakeDraw(2, 3, 4, 5, 6),       // 4
      MakeDraw(1, 2, 3, 4, 5),       // 5
      MakeDraw(3, 4, 17, 18, 19),    // 2
  });
  const TicketCheck check = CheckTicket(history, MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(check.drawings, 7);
  EXPECT_EQ(check.matches, (std::array<int, MaxDrawn + 1>{1, 1, 2, 1, 1, 1}));
  ASSERT_EQ(check.found.size(), 3u);
  EXPECT_EQ(check.found[0].index, 2);
  EXPECT_EQ(check.found[0].draw, MakeDraw(1, 2, 3, 7, 8));
  EXPECT_EQ(check.found[0].matched, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(check.found[1].index, 4);
  EXPECT_EQ(check.found[1].matched, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(check.found[2].index, 5);
  EXPECT_EQ(check.found[2].matched, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CheckTicket, ExpectsWhatTheHypergeometricOddsGiveOverTheArchive) {
  const DrawHistory history = ArchiveOf(std::vector<Draw>(364, MakeDraw(26, 27, 28, 29, 30)));
  const TicketCheck check = CheckTicket(history, MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(check.matches[0], 364);
  EXPECT_TRUE(check.found.empty());
  // 364 x 1/142506, 364 x 125/142506, 364 x 3000/142506, 364 x 23000/142506.
  EXPECT_DOUBLE_EQ(check.expected[5], 364.0 / 142506);
  EXPECT_DOUBLE_EQ(check.expected[4], 45500.0 / 142506);
  EXPECT_DOUBLE_EQ(check.expected[3], 1092000.0 / 142506);
  EXPECT_DOUBLE_EQ(check.expected[2], 8372000.0 / 142506);
  double total = 0;
  for (double e : check.expected) total += e;
  EXPECT_NEAR(total, 364, 1e-9);
}

}  // namespace
