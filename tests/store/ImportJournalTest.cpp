// The store's journal of imports: undo and redo walk it whatever the clock, the
// time zone or the path the store is reached by, and it keeps the last imports.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "store/HistoryImport.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/GameParamName.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestGames.h"

namespace {

namespace fs = std::filesystem;

// The first `count` drawings of one long history of `game`.
DrawHistory Prefix(const Game& game, int count) {
  const DrawHistory whole = TestHistoryOf(game, 60);
  return HistoryFromArchive({whole.DrawArchive.begin(), whole.DrawArchive.begin() + count},
                            CalendarFor(game), 0);
}

ImportPlan PlanOf(const DrawHistory& history) {
  ImportPlan plan;
  plan.result = history;
  return plan;
}

class ImportJournalTest : public ::testing::TestWithParam<Game> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SqliteDrawStore::Create(path_, Prefix(GetParam(), 10)).store);
    Reopen();
  }
  void Reopen(const std::string& through = {}) {
    store_.reset();
    auto opened = SqliteDrawStore::Open(through.empty() ? path_ : through,
                                        SqliteDrawStore::Access::ReadWrite, GetParam());
    ASSERT_TRUE(opened.store) << opened.error;
    store_ = std::move(opened.store);
    history_ = std::move(*opened.history);
  }
  void Update(int count, const std::string& file = "lucky.csv") {
    const ImportWritten written =
        WriteImport(*store_, PlanOf(Prefix(GetParam(), count)), file, ImportKind::Update);
    ASSERT_FALSE(written.error) << *written.error;
    EXPECT_TRUE(written.copy.empty());
    history_ = Prefix(GetParam(), count);
  }
  // Undoes (or redoes) one step: what it said.
  std::string Step(bool redo = false) {
    const UndoPlan plan = PlanUndo(*store_, history_, redo);
    if (!plan.history) return "refused: " + plan.problem;
    const ImportWritten written = WriteUndo(*store_, plan);
    if (written.error) return "failed: " + *written.error;
    history_ = *plan.history;
    return UndoSummary(plan);
  }
  int Count() { return store_->LoadHistory().history->DrawCount; }

  ScratchDir dir_;
  std::string path_ = (dir_ / "game.sqlite").string();
  std::unique_ptr<SqliteDrawStore> store_;
  DrawHistory history_;
};

TEST_P(ImportJournalTest, UndoWalksBackOneImportAtATimeAndRedoPutsThemBackInOrder) {
  Update(13, "first.csv");
  Update(15, "second.csv");
  Reopen();
  const std::string undone = Step();
  EXPECT_TRUE(undone.starts_with("the update from second.csv of ")) << undone;
  EXPECT_TRUE(undone.ends_with(" UTC: 2 drawings removed")) << undone;
  EXPECT_EQ(Count(), 13);
  EXPECT_TRUE(Step().starts_with("the update from first.csv of "));
  EXPECT_EQ(Count(), 10);
  EXPECT_TRUE(Step().starts_with("refused: The journal of "));
  Reopen();
  const std::string redone = Step(true);
  EXPECT_TRUE(redone.starts_with("the update from first.csv")) << redone;
  EXPECT_TRUE(redone.ends_with(" UTC: 3 drawings added")) << redone;
  EXPECT_TRUE(Step(true).starts_with("the update from second.csv"));
  EXPECT_EQ(Count(), 15);
  EXPECT_TRUE(Step(true).starts_with("refused: Nothing was undone"));
  EXPECT_TRUE(store_->LoadHistory().history->DrawArchive == Prefix(GetParam(), 15).DrawArchive);
}

TEST_P(ImportJournalTest, AnotherWriteAfterAnUndoLeavesNothingToRedo) {
  Update(13);
  EXPECT_FALSE(Step().starts_with("refused"));
  Update(12, "other.csv");
  EXPECT_TRUE(Step(true).starts_with("refused: Nothing was undone"));
  // A drawing saved by hand counts as a write too.
  EXPECT_FALSE(Step().starts_with("refused"));
  ASSERT_EQ(store_->SaveDraw(10, Prefix(GetParam(), 11).DrawArchive[10]), std::nullopt);
  EXPECT_TRUE(Step(true).starts_with("refused: Nothing was undone"));
}

TEST_P(ImportJournalTest, AnImportWhoseDrawingsWereChangedSinceIsNotUndone) {
  Update(13);
  Draw other = Prefix(GetParam(), 13).DrawArchive[9];
  ASSERT_EQ(store_->SaveDraw(12, other), std::nullopt);
  history_.DrawArchive[12] = other;
  const std::string refused = Step();
  EXPECT_TRUE(refused.starts_with("refused: The drawings that the update from lucky.csv"))
      << refused;
  EXPECT_EQ(Count(), 13);
}

TEST_P(ImportJournalTest, KeepsTheLastTwentyImportsAndDropsTheOlderOnes) {
  for (int count = 11; count <= 35; ++count) Update(count, std::to_string(count) + ".csv");
  int imports = 0;
  for (const JournalEntry& entry : store_->Journal()) imports += entry.kind == "update";
  EXPECT_EQ(imports, JournalLimit);
  for (int step = 0; step < JournalLimit; ++step)
    EXPECT_FALSE(Step().starts_with("refused")) << "undo " << step;
  EXPECT_EQ(Count(), 15);
  EXPECT_TRUE(Step().starts_with("refused: The journal of "));
}

TEST_P(ImportJournalTest, UndoThroughALinkTakesBackWhatAnImportThroughTheFileWrote) {
  const std::string link = (dir_ / "link.sqlite").string();
  fs::create_symlink(path_, link);
  Reopen(link);
  Update(14);
  Reopen();
  EXPECT_TRUE(Step().ends_with("4 drawings removed"));
  EXPECT_EQ(Count(), 10);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_.Path()))
    names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"game.sqlite", "link.sqlite"}));
}

TEST_P(ImportJournalTest, TheNewestImportIsUndoneAfterTheTimeZoneChanges) {
  const char* before = std::getenv("TZ");
  const std::string saved = before != nullptr ? before : "";
  setenv("TZ", "Pacific/Kiritimati", 1);
  tzset();
  Update(12, "east.csv");
  setenv("TZ", "Pacific/Pago_Pago", 1);  // 25 hours behind
  tzset();
  Update(14, "west.csv");
  setenv("TZ", "Pacific/Kiritimati", 1);
  tzset();
  const std::string undone = Step();
  if (before != nullptr)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_TRUE(undone.starts_with("the update from west.csv of ")) << undone;
  EXPECT_EQ(Count(), 12);
}

TEST_P(ImportJournalTest, AStoreWithoutAJournalPutsBackItsNewestCopyByFileTimeOnce) {
  // Copies an earlier Drawlens kept: the one named later (in another time zone) is the older.
  const std::string older = path_ + ".bak-20270102-150000";
  const std::string newer = path_ + ".bak-20270102-090000";
  ASSERT_FALSE(store_->BackupTo(older));
  Update(12);
  {
    // The journal of the update is left out of the copy, as an earlier store had none.
    auto copy = SqliteDrawStore::Create((dir_ / "made.sqlite").string(), Prefix(GetParam(), 12));
    ASSERT_TRUE(copy.store);
  }
  fs::rename(dir_ / "made.sqlite", newer);
  fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(5));
  // The store as an earlier Drawlens left it: no journal.
  ASSERT_TRUE(
      SqliteDrawStore::Create((dir_ / "old.sqlite").string(), Prefix(GetParam(), 14)).store);
  fs::rename(dir_ / "old.sqlite", path_);
  Reopen();
  ASSERT_FALSE(store_->HasJournal());
  const std::string put = Step();
  EXPECT_NE(put.find("kept in " + newer), std::string::npos) << put;
  EXPECT_EQ(Count(), 12);
  // From then on the journal answers: its entry is no import, so nothing is left to undo.
  EXPECT_TRUE(store_->HasJournal());
  EXPECT_TRUE(Step().starts_with("refused: The journal of "));
  EXPECT_EQ(Count(), 12);
}

INSTANTIATE_TEST_SUITE_P(Games, ImportJournalTest, ::testing::ValuesIn(TestGames()), GameParamName);

}  // namespace
