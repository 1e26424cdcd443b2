#include "history/Draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "tests/support/TestDraws.h"

namespace {

// Numbers as given, not sorted.
Draw Unsorted(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  return Draw{{a, b, c, d, e}};
}

TEST(DrawRule, HoldsForFiveDifferentNumbers1To30InAscendingOrder) {
  struct Case {
    const char* name;
    Draw draw;
    bool valid;
  };
  const Case cases[] = {
      {"lowest five", MakeDraw(1, 2, 3, 4, 5), true},
      {"highest five", MakeDraw(26, 27, 28, 29, 30), true},
      {"spread", MakeDraw(6, 9, 19, 24, 26), true},
      {"no numbers yet", Draw{}, false},
      {"a zero", Unsorted(0, 2, 3, 4, 5), false},
      {"31", MakeDraw(1, 2, 3, 4, 31), false},
      {"repeated", MakeDraw(1, 1, 3, 4, 5), false},
      {"repeated last", MakeDraw(1, 2, 3, 30, 30), false},
      {"descending", Unsorted(5, 4, 3, 2, 1), false},
      {"one pair swapped", Unsorted(1, 2, 4, 3, 5), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidDraw(c.draw), c.valid) << c.name;
  EXPECT_EQ(DrawRule, "five different numbers 1..30 in ascending order");
}

TEST(DrawRule, NumbersOfADrawAre1To30) {
  EXPECT_FALSE(IsDrawNumber(0));
  EXPECT_TRUE(IsDrawNumber(1));
  EXPECT_TRUE(IsDrawNumber(30));
  EXPECT_FALSE(IsDrawNumber(31));
  EXPECT_FALSE(IsDrawNumber(-1));
  EXPECT_FALSE(IsDrawNumber(257));  // 1 once cut to eight bits
}

TEST(NumbersText, ListsTheNumbersAsTheyAre) {
  EXPECT_EQ(NumbersText(MakeDraw(6, 9, 19, 24, 26)), "6, 9, 19, 24, 26");
  EXPECT_EQ(NumbersText(Unsorted(5, 4, 3, 2, 1)), "5, 4, 3, 2, 1");
  EXPECT_EQ(NumbersText(Draw{}), "0, 0, 0, 0, 0");
  EXPECT_EQ(NumbersText(std::array<std::int64_t, 5>{3, 9, 9, 20, 31}), "3, 9, 9, 20, 31");
  EXPECT_EQ(NumbersText(std::array<std::int64_t, 5>{-1, 0, 300, 4, 5}), "-1, 0, 300, 4, 5");
}

TEST(DrawRule, TheHistoryCheckQuotesItForADrawThatBreaksIt) {
  std::vector<Draw> archive;
  for (int i = 0; i < 364; ++i) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 26));
  DrawHistory history = HistoryFromArchive(archive);
  history.DrawArchive[3] = MakeDraw(1, 1, 3, 4, 5);
  EXPECT_EQ(CheckInvariant(history),
            "archive draw 3 is (1, 1, 3, 4, 5), expected five different numbers 1..30 in "
            "ascending order");
}

}  // namespace
