#include "store/StoreRules.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "history/DrawHistory.h"
#include "history/GameCalendar.h"
#include "store/CsvDrawStore.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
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
  EXPECT_EQ(CheckArchive(Archive(0)), "the history has no draws; at least one is needed.");
  EXPECT_EQ(CheckArchive(Archive(MaximumDrawCount + 1)),
            "the history has 16439 draws; at most 16438 are allowed.");
  std::vector<Draw> archive = Archive(300);
  archive[7] = MakeDraw(1, 1, 3, 4, 5);
  archive[9] = MakeDraw(1, 2, 3, 4, 31);
  EXPECT_EQ(CheckArchive(archive),
            "the draw at index 7 has 1, 1, 3, 4, 5; expected five different numbers 1..30 in "
            "ascending order.");
}

TEST(StoreRules, AChangedDrawsCheckLooksOnlyAtTheChangedDrawsWithTheArchiveCheckMessage) {
  std::vector<Draw> archive = Archive(300);
  archive[7] = MakeDraw(1, 1, 3, 4, 5);
  archive[9] = MakeDraw(1, 2, 3, 4, 31);
  const DrawHistory history = HistoryFromArchive(archive, LittleLottoCalendar(), 0);
  const std::vector<std::size_t> none, ninth{9}, both{7, 9}, good{0, 299};
  EXPECT_EQ(CheckChangedDraws(history, none), std::nullopt);
  EXPECT_EQ(CheckChangedDraws(history, good), std::nullopt);
  EXPECT_EQ(CheckChangedDraws(history, ninth),
            "the draw at index 9 has 1, 2, 3, 4, 31; expected five different numbers 1..30 in "
            "ascending order.");
  EXPECT_EQ(CheckChangedDraws(history, both), CheckArchive(archive));
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A history file and a draw store of the same history side by side, for their messages.
class SaveMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drawlens-rules-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(SaveMessages, ADrawThatBreaksTheRuleOrHasNoPlaceIsNotSaved) {
  const DrawHistory history = HistoryFromArchive(Archive(364));
  const std::string csvPath = Path("history.csv");
  const std::string storePath = Path("history.sqlite");
  CsvDrawStore csv(csvPath, history);
  SqliteDrawStore::Opened sqlite = SqliteDrawStore::Create(storePath, history);
  ASSERT_TRUE(sqlite.store) << sqlite.error;

  const Draw broken = MakeDraw(1, 1, 3, 4, 5);
  const Draw good = MakeDraw(2, 4, 6, 8, 10);
  EXPECT_EQ(csv.SaveDraw(3, broken),
            "The draw could not be saved to " + csvPath +
                ": the numbers are not five different numbers 1..30 in ascending order.");
  EXPECT_EQ(sqlite.store->SaveDraw(3, broken),
            "The draw could not be saved to " + storePath +
                ": the numbers are not five different numbers 1..30 in ascending order.");
  for (int index : {-1, 365}) {
    EXPECT_EQ(csv.SaveDraw(index, good), "The draw could not be saved to " + csvPath + ": index " +
                                             std::to_string(index) +
                                             " is neither a draw of the history (0..363) nor the "
                                             "next one.");
    EXPECT_EQ(sqlite.store->SaveDraw(index, good),
              "The draw could not be saved to " + storePath + ": index " + std::to_string(index) +
                  " is neither a draw of the store (0..363) nor the next one.");
  }
  EXPECT_FALSE(fs::exists(csvPath));
  EXPECT_EQ(SqliteDrawStore::Open(storePath).history->DrawArchive, history.DrawArchive);
}

TEST_F(SaveMessages, AFullHistoryTakesNoNextDraw) {
  const DrawHistory full = HistoryFromArchive(Archive(MaximumDrawCount));
  const std::string csvPath = Path("full.csv");
  const std::string storePath = Path("full.sqlite");
  CsvDrawStore csv(csvPath, full);
  SqliteDrawStore::Opened sqlite = SqliteDrawStore::Create(storePath, full);
  ASSERT_TRUE(sqlite.store) << sqlite.error;

  const Draw good = MakeDraw(2, 4, 6, 8, 10);
  EXPECT_EQ(csv.SaveDraw(MaximumDrawCount, good),
            "The draw could not be saved to " + csvPath +
                ": the history already holds the most draws it may have (16438).");
  EXPECT_EQ(sqlite.store->SaveDraw(MaximumDrawCount, good),
            "The draw could not be saved to " + storePath +
                ": the store already holds the most draws a history may have (16438).");
  EXPECT_EQ(csv.SaveDraw(MaximumDrawCount - 1, good), std::nullopt);
  EXPECT_EQ(sqlite.store->SaveDraw(MaximumDrawCount - 1, good), std::nullopt);
}

TEST_F(SaveMessages, AHistoryThatBreaksTheRulesReplacesNothing) {
  const DrawHistory history = HistoryFromArchive(Archive(364));
  const std::string csvPath = Path("history.csv");
  const std::string storePath = Path("history.sqlite");
  CsvDrawStore csv(csvPath, history);
  SqliteDrawStore::Opened sqlite = SqliteDrawStore::Create(storePath, history);
  ASSERT_TRUE(sqlite.store) << sqlite.error;

  DrawHistory shorter;
  shorter.DrawArchive = Archive(0);
  EXPECT_EQ(csv.ReplaceAll(shorter), "The history could not be written to " + csvPath +
                                         ": the history has no draws; at least one is needed.");
  EXPECT_EQ(sqlite.store->ReplaceAll(shorter),
            "The history could not be written to " + storePath +
                ": the history has no draws; at least one is needed.");
  EXPECT_EQ(SqliteDrawStore::Open(storePath).history->DrawArchive, history.DrawArchive);
}

}  // namespace
