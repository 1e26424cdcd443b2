#include "store/StoreRules.h"

#include <gtest/gtest.h>

#include "history/DrawHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/TestDraws.h"

namespace {

std::vector<Draw> Archive(int count) {
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 26));
  return archive;
}

TEST(StoreRules, NumbersReadFromAStoreMakeADrawOnlyWhenTheyKeepTheRule) {
  EXPECT_EQ(DrawFromNumbers({6, 9, 19, 24, 26}), MakeDraw(6, 9, 19, 24, 26));
  EXPECT_EQ(DrawFromNumbers({1, 2, 3, 4, 30}), MakeDraw(1, 2, 3, 4, 30));
  EXPECT_EQ(DrawFromNumbers({0, 2, 3, 4, 5}), std::nullopt);
  EXPECT_EQ(DrawFromNumbers({1, 2, 3, 4, 31}), std::nullopt);
  EXPECT_EQ(DrawFromNumbers({1, 2, 3, 4, 261}), std::nullopt);  // 5 once cut to eight bits
  EXPECT_EQ(DrawFromNumbers({-1, 2, 3, 4, 5}), std::nullopt);
  EXPECT_EQ(DrawFromNumbers({1, 1, 3, 4, 5}), std::nullopt);
  EXPECT_EQ(DrawFromNumbers({5, 4, 3, 2, 1}), std::nullopt);
}

TEST(StoreRules, AnArchiveCheckSaysWhatIsWrong) {
  EXPECT_EQ(CheckArchive(Archive(MinimumDrawCount)), std::nullopt);
  EXPECT_EQ(CheckArchive(Archive(MaximumDrawCount)), std::nullopt);
  EXPECT_EQ(CheckArchive(Archive(199)), "the history has 199 draws; at least 200 are needed.");
  EXPECT_EQ(CheckArchive(Archive(MaximumDrawCount + 1)),
            "the history has 16439 draws; at most 16438 are allowed.");
  std::vector<Draw> archive = Archive(300);
  archive[7] = MakeDraw(1, 1, 3, 4, 5);
  archive[9] = MakeDraw(1, 2, 3, 4, 31);
  EXPECT_EQ(CheckArchive(archive),
            "the draw at index 7 has 1, 1, 3, 4, 5; expected five different numbers 1..30 in "
            "ascending order.");
}

}  // namespace
