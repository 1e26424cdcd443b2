// Writes that fail, or would undo another program's work, leave every file as
// it was and say why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/store/StoreTestFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

using store_tests::Listing;

// A valid history whose draws differ only in the fifth number: index 0 has 5, index 25 has 30 and
// index 26 has 5 again.
DrawHistory Shifted(int count) {
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 26));
  return HistoryFromArchive(archive);
}

// Each test gets a scratch folder with a path for a store and one for a CSV file. Neither file
// exists until the test makes it.
class StoreWritesTest : public ::testing::Test {
 protected:
  SqliteDrawStore::Opened Store() {
    SqliteDrawStore::Opened created = SqliteDrawStore::Create(store_.string(), EmbeddedHistory());
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that gives one back.
    EXPECT_TRUE(created.store) << created.error;
    return created;
  }
  // Opens the file afresh, so a test sees what was committed and not what the store under test
  // holds in memory. The draws are returned by value because the opened store is a temporary that
  // ends with this statement.
  std::vector<Draw> Stored() const {
    return SqliteDrawStore::Open(store_.string(), SqliteDrawStore::Access::ReadOnly)
        .history->DrawArchive;
  }

  // Must stay above the two paths: members are initialised in the order they are declared, and
  // both paths are built from it.
  ScratchDir dir_;
  fs::path store_ = dir_ / "history.sqlite";
  fs::path csv_ = dir_ / "history.csv";
};

TEST_F(StoreWritesTest, ACreationThatFailsLeavesNoDraftBehind) {
  // A folder where SQLite's journal of the draft would go makes the first write fail.
  fs::create_directories(dir_ / "history.sqlite.new-journal" / "in the way");
  SqliteDrawStore::Opened created = SqliteDrawStore::Create(store_.string(), EmbeddedHistory());
  EXPECT_FALSE(created.store);
  EXPECT_NE(created.error.find("The draw store " + store_.string() + " could not be made: "),
            std::string::npos)
      << created.error;
  // Only the folder put in the way is left, so neither the draft nor a half-made store remains.
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.sqlite.new-journal"});
}

TEST_F(StoreWritesTest, AReplaceThatFailsHalfwayIsRolledBack) {
  SqliteDrawStore::Opened opened = Store();
  // The trigger goes in after the store was opened and refuses one row out of the 300 to be
  // written. Its text must come through in the message.
  Sql(store_,
      "CREATE TRIGGER refuse BEFORE INSERT ON draws WHEN NEW.idx = 250"
      " BEGIN SELECT RAISE(ABORT, 'refused by another program'); END");
  const auto error = opened.store->ReplaceAll(Shifted(300));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("refused by another program"), std::string::npos) << *error;
  EXPECT_TRUE(Stored() == EmbeddedHistory().DrawArchive);
}

TEST_F(StoreWritesTest, AReplaceThatDoesNotReadBackAsWrittenIsRolledBack) {
  SqliteDrawStore::Opened opened = Store();
  // Here no statement fails. Writing index 299, the last of 300, makes the trigger add a row at
  // 5000, so the table ends up with a row too many and a gap at 300. Only reading the store back
  // before the commit can notice that.
  Sql(store_,
      "CREATE TRIGGER stray AFTER INSERT ON draws WHEN NEW.idx = 299"
      " BEGIN INSERT INTO draws VALUES (5000, 1, 2, 3, 4, 5); END");
  const auto error = opened.store->ReplaceAll(Shifted(300));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("reading it back did not give the history written (The draw store " +
                        store_.string() +
                        " is damaged: it has no draw at index 300.); the store "
                        "is left as it was."),
            std::string::npos)
      << *error;
  EXPECT_TRUE(Stored() == EmbeddedHistory().DrawArchive);
}

TEST_F(StoreWritesTest, ASaveThatDoesNotReadBackAsWrittenIsRolledBack) {
  SqliteDrawStore::Opened opened = Store();
  // The trigger turns the saved 1, 2, 3, 4, 5 into 1, 2, 3, 4, 30. That is still a valid draw, so
  // the rules alone would let it pass; it has to be compared with the draw that was meant.
  Sql(store_,
      "CREATE TRIGGER stray AFTER UPDATE ON draws WHEN NEW.idx = 100"
      " BEGIN UPDATE draws SET n5 = 30 WHERE idx = 100; END");
  const auto error = opened.store->SaveDraw(100, MakeDraw(1, 2, 3, 4, 5));
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "The draw could not be saved to " + store_.string() +
                        ": reading it back did not give the history written (the draws "
                        "differ); the store is left as it was.");
  EXPECT_TRUE(Stored() == EmbeddedHistory().DrawArchive);
  // The same store can still save after the rollback; the trigger touches index 100 only.
  ASSERT_EQ(opened.store->SaveDraw(101, MakeDraw(1, 2, 3, 4, 5)), std::nullopt);
}

TEST_F(StoreWritesTest, ABackupNeverGoesOntoAnythingThatIsThere) {
  SqliteDrawStore::Opened opened = Store();
  const fs::path copy = dir_ / "copy.sqlite";
  const fs::path link = dir_ / "link.sqlite";
  std::ofstream(copy) << "keep me";
  // A link to a file that does not exist. A check that follows links would call the name free, and
  // writing through the link would create nowhere.sqlite.
  fs::create_symlink(dir_ / "nowhere.sqlite", link);
  for (const fs::path& target : {copy, link}) {
    SCOPED_TRACE(target.filename());
    EXPECT_EQ(opened.store->BackupTo(target.string()),
              "The copy " + target.string() + " of " + store_.string() +
                  " could not be made: the file already exists.");
  }
  EXPECT_EQ(FileBytes(copy), "keep me");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere.sqlite"));
}

TEST_F(StoreWritesTest, ASaveAfterAnotherProgramChangedTheStoreWritesNothing) {
  SqliteDrawStore::Opened opened = Store();
  // A commit that changes no draw does not count.
  Sql(store_, "UPDATE draws SET n1 = n1 WHERE idx = 0");
  // Index 363 replaces the last draw and 364 adds one. The second save shows that the store does
  // not take its own first save for another program's change.
  ASSERT_EQ(opened.store->SaveDraw(363, MakeDraw(2, 7, 10, 27, 30)), std::nullopt);
  ASSERT_EQ(opened.store->SaveDraw(364, MakeDraw(3, 7, 10, 27, 30)), std::nullopt);

  // The new draw is a valid one, so the refusal below comes from the change itself and not from a
  // broken rule.
  Sql(store_, "UPDATE draws SET n1 = 1, n2 = 2, n3 = 3, n4 = 4, n5 = 5 WHERE idx = 100");
  const auto error = opened.store->SaveDraw(365, MakeDraw(4, 7, 10, 27, 30));
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "The draw could not be saved to " + store_.string() +
                        ": another program has changed it since Drawlens read it; reopen it (quit "
                        "Drawlens and start it again) to see what it holds now.");
  const std::vector<Draw> stored = Stored();
  // The 364 embedded draws and the one added at 364; the refused draw at 365 is not there.
  EXPECT_EQ(stored.size(), 365u);
  EXPECT_EQ(stored[100], MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(stored[363], MakeDraw(2, 7, 10, 27, 30));
}

TEST_F(StoreWritesTest, ASaveAfterAnotherProgramChangedTheCsvFileWritesNothing) {
  // The extra comment line makes the file differ from what WriteHistoryCsv gives, yet the first
  // save goes through: the line does not count as a change by another program.
  std::ofstream(csv_) << "# mine\n" << WriteHistoryCsv(EmbeddedHistory());
  CsvDrawStore store(csv_.string(), *LoadHistoryFile(csv_.string()).history);
  ASSERT_EQ(store.SaveDraw(364, MakeDraw(3, 7, 10, 27, 30)), std::nullopt);

  DrawHistory theirs = EmbeddedHistory();
  ReplaceDraw(theirs, 300, MakeDraw(1, 2, 3, 4, 5));
  // The stream is a temporary, so the file is closed at the end of this statement and FileBytes
  // reads all of it.
  std::ofstream(csv_) << WriteHistoryCsv(theirs);
  const std::string before = FileBytes(csv_);
  const auto error = store.SaveDraw(365, MakeDraw(4, 7, 10, 27, 30));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(": another program has changed it since Drawlens read it"),
            std::string::npos)
      << *error;
  EXPECT_EQ(FileBytes(csv_), before);
}

// An import is worked out from the history as read; over changed draws it would undo them.
TEST_F(StoreWritesTest, AnImportOverDrawsAnotherProgramChangedWritesNothing) {
  SqliteDrawStore::Opened opened = Store();
  std::ofstream(csv_) << WriteHistoryCsv(EmbeddedHistory());
  CsvDrawStore csv(csv_.string(), *LoadHistoryFile(csv_.string()).history);
  DrawHistory theirs = EmbeddedHistory();
  ReplaceDraw(theirs, 300, MakeDraw(1, 2, 3, 4, 5));
  Sql(store_, "UPDATE draws SET n1 = 1, n2 = 2, n3 = 3, n4 = 4, n5 = 5 WHERE idx = 300");
  std::ofstream(csv_) << WriteHistoryCsv(theirs);

  const ImportNote note{"results.csv", "2024-05-21 10:00:00"};
  // The list's type is spelled out because the two pointers have different types, and a plain
  // braced list could not settle on the common base.
  for (DrawStore* store : std::initializer_list<DrawStore*>{opened.store.get(), &csv}) {
    SCOPED_TRACE(store->Location());
    // The replacement is valid and long enough, so only the other program's change stands in its
    // way. Both kinds of store must give the same message.
    const auto error = store->ReplaceHistory(Shifted(300), note);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "The history could not be written to " + store->Location() +
                          ": another program has changed it since Drawlens read it; reopen it "
                          "(quit Drawlens and start it again) to see what it holds now.");
  }
  EXPECT_TRUE(Stored() == theirs.DrawArchive);
  EXPECT_EQ(FileBytes(csv_), WriteHistoryCsv(theirs));
}

TEST_F(StoreWritesTest, ACsvReplaceWithABadHistoryLeavesTheFile) {
  std::ofstream(csv_) << WriteHistoryCsv(EmbeddedHistory());
  const std::string before = FileBytes(csv_);
  CsvDrawStore store(csv_.string(), EmbeddedHistory());
  DrawHistory bad = Shifted(300);
  // Two equal numbers in one draw are enough to refuse all 300. The listing at the end shows that
  // no draft was left either.
  bad.DrawArchive[120] = MakeDraw(3, 3, 4, 5, 6);
  EXPECT_EQ(store.ReplaceAll(bad),
            "The history could not be written to " + csv_.string() +
                ": the draw at index 120 has 3, 3, 4, 5, 6; expected five different numbers "
                "1..30 in ascending order.");
  EXPECT_EQ(FileBytes(csv_), before);
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.csv"});
}

TEST_F(StoreWritesTest, ACsvWriteThatFailsLeavesTheFileAndNoDraft) {
  std::ofstream(csv_) << WriteHistoryCsv(EmbeddedHistory());
  const std::string before = FileBytes(csv_);
  // A file size limit makes the draft's write fail part way, as a full disk would.
  const std::string error = RunInChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, write fails with "File too large" instead. Both settings last as long as the
    // process, and lowering the hard limit cannot be undone without privileges, so this runs in a
    // child.
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string(SkipPrefix) + "setrlimit";
    // A success comes back as "written", which cannot match the message expected below.
    return CsvDrawStore(csv_.string(), EmbeddedHistory())
        .ReplaceAll(Shifted(400))
        .value_or("written");
  });
  if (error.starts_with(SkipPrefix)) GTEST_SKIP() << error;
  EXPECT_EQ(error, "The history could not be written to " + csv_.string() + ": the draft " +
                       csv_.string() + ".new cannot be written: File too large.");
  // The old file is whole because the new text goes to a draft beside it, and the failed draft is
  // removed.
  EXPECT_EQ(FileBytes(csv_), before);
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.csv"});
}

}  // namespace
