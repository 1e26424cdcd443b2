#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/SingleInstanceLock.h"
#include "app/StoreLock.h"
#include "history/DrawCalendar.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

std::vector<Draw> Archive(int count) {
  return ConsecutiveDraws(count, 11);
}

// The drawlens program in a home of the test's own.
class StoreCommandsTest : public ::testing::Test {
 protected:
  ProgramRun Drawlens(const std::vector<std::string>& args) { return RunDrawlens(home_, args); }

  std::set<std::string> StoreFolder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(userStore_.parent_path()))
      names.insert(entry.path().filename());
    return names;
  }

  ScratchHome home_;
  fs::path userStore_ = home_.UserStore();
};

TEST_F(StoreCommandsTest, ExportThenImportGivesBackTheSameHistory) {
  const fs::path source = home_ / "source.sqlite";
  const DrawHistory original = HistoryFromArchive(Archive(401));
  ASSERT_TRUE(SqliteDrawStore::Create(source.string(), original).store);

  const fs::path csv = home_ / "exported.csv";
  ProgramRun exported = Drawlens({"export", csv.string(), "--history", source.string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_NE(exported.out.find("401 draws"), std::string::npos) << exported.out;
  ProgramRun toStdout = Drawlens({"export", "--history", source.string()});
  ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
  EXPECT_EQ(toStdout.out, FileBytes(csv));
  EXPECT_EQ(FileBytes(csv), WriteHistoryCsv(original));

  // The user's store does not exist yet: the first import makes it.
  ProgramRun first = Drawlens({"import", csv.string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out.rfind(csv.string() + ": 401 drawings read; ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("37 added (" + IsoDateOfDraw(364) + " to " + IsoDateOfDraw(400) + ")"),
            std::string::npos)
      << first.out;
  auto imported = SqliteDrawStore::Open(userStore_.string(), SqliteDrawStore::Access::ReadOnly);
  ASSERT_TRUE(imported.store) << imported.error;
  EXPECT_TRUE(imported.history->DrawArchive == original.DrawArchive);
  imported.store.reset();

  // Importing over it journals what it replaces, in the store: no copy beside it.
  const fs::path embeddedCsv = home_ / "embedded.csv";
  std::ofstream(embeddedCsv) << WriteHistoryCsv(EmbeddedHistory());
  ProgramRun second = Drawlens({"import", embeddedCsv.string()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.out.rfind(embeddedCsv.string() + ": 364 drawings read; ", 0), 0u) << second.out;
  EXPECT_NE(
      second.out.find("37 removed (" + IsoDateOfDraw(364) + " to " + IsoDateOfDraw(400) + ")"),
      std::string::npos)
      << second.out;
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
  EXPECT_TRUE(second.out.ends_with("; drawlens import --undo takes it back.\n")) << second.out;
  // The sample again, so its export says again which of its draws are the game's.
  ProgramRun back = Drawlens({"export"});
  EXPECT_EQ(back.out, ExportHistoryCsv(EmbeddedHistory()));
  EXPECT_TRUE(back.out.ends_with(WriteHistoryCsv(EmbeddedHistory())));
  EXPECT_TRUE(back.out.starts_with("# Drawlens embedded draw history")) << back.out.substr(0, 80);
}

TEST_F(StoreCommandsTest, AnImportMayStartAtAnyDrawingAndAnUpdateAddsTheNextOnes) {
  const DrawHistory all = TestHistoryOf(LittleLotto(), 60, 0);
  auto drawings = [&](int first, int last) {
    std::vector<Draw> archive(all.DrawArchive.begin() + first, all.DrawArchive.begin() + last + 1);
    return HistoryFromArchive(std::move(archive), nullptr, first);
  };
  const fs::path mid = home_ / "mid.csv";
  const fs::path more = home_ / "more.csv";
  std::ofstream(mid) << WriteHistoryCsv(drawings(17, 46));
  std::ofstream(more) << WriteHistoryCsv(drawings(40, 55));
  const fs::path store = home_ / "new.sqlite";

  ProgramRun first = Drawlens({"import", mid.string(), "--history", store.string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, mid.string() + ": 30 drawings read; 30 added (" + IsoDateOfDraw(17) +
                           " to " + IsoDateOfDraw(46) + "); the draw store " + store.string() +
                           " was made for it.\n");
  ProgramRun update = Drawlens({"import", more.string(), "--update", "--history", store.string()});
  ASSERT_EQ(update.exitCode, 0) << update.err;
  EXPECT_EQ(update.out.rfind(more.string() + ": 16 drawings read; 7 unchanged, 9 added (" +
                                 IsoDateOfDraw(47) + " to " + IsoDateOfDraw(55) + ")",
                             0),
            0u)
      << update.out;
  ProgramRun exported = Drawlens({"export", "--history", store.string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, WriteHistoryCsv(drawings(17, 55)));

  // The user's store of the first version takes a history that starts later, and
  // records where it starts from then on.
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), EmbeddedHistory()).store);
  ProgramRun moved = Drawlens({"import", mid.string()});
  ASSERT_EQ(moved.exitCode, 0) << moved.err;
  ProgramRun reread = Drawlens({"export"});
  ASSERT_EQ(reread.exitCode, 0) << reread.err;
  EXPECT_EQ(reread.out, WriteHistoryCsv(drawings(17, 46)));
}

TEST_F(StoreCommandsTest, ImportWithOneBadLineChangesNothing) {
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), EmbeddedHistory()).store);
  const std::string before = FileBytes(userStore_);

  std::string text = WriteHistoryCsv(HistoryFromArchive(Archive(380)));
  // Line 101 (after the header) is draw 99; give it a number twice.
  std::size_t at = 0;
  for (int line = 1; line < 101; ++line) at = text.find('\n', at) + 1;
  const std::size_t end = text.find('\n', at);
  text.replace(at, end - at, IsoDateOfDraw(99) + ",3,3,9,12,20");
  const fs::path csv = home_ / "bad.csv";
  std::ofstream(csv) << text;

  ProgramRun run = Drawlens({"import", csv.string()});
  EXPECT_EQ(run.exitCode, 3);  // refused for what it holds
  EXPECT_NE(run.err.find(csv.string() + ":101"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Nothing was imported."), std::string::npos) << run.err;
  EXPECT_EQ(FileBytes(userStore_), before);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
}

// A start does not run SQLite's full check; an import, which replaces everything, does first.
TEST_F(StoreCommandsTest, ImportRefusesAStoreTheFullCheckFindsDamagedAndCopiesNothing) {
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), EmbeddedHistory()).store);
  {
    // A header whose count of free pages disagrees with the file; every draw still reads.
    std::fstream file(userStore_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(36);
    file.write("\0\0\0\7", 4);
  }
  const std::string before = FileBytes(userStore_);
  const fs::path csv = home_ / "history.csv";
  std::ofstream(csv) << WriteHistoryCsv(HistoryFromArchive(Archive(300)));

  ProgramRun run = Drawlens({"import", csv.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("integrity check"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Nothing was imported."), std::string::npos) << run.err;
  EXPECT_EQ(FileBytes(userStore_), before);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
  // Reading it is still safe.
  ProgramRun exported = Drawlens({"export"});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_NE(exported.out.find("\n1997-02-26,1,7,10,27,30\n"), std::string::npos);
}

// A running Drawlens holds the lock of the store it works on, and only that:
// writing it is refused, reading it goes on, and other stores are free.
TEST_F(StoreCommandsTest, WritingRefusesTheStoreARunningDrawlensHoldsReadingGoesOn) {
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), EmbeddedHistory()).store);
  const std::string before = FileBytes(userStore_);
  const fs::path csv = home_ / "history.csv";
  std::ofstream(csv) << WriteHistoryCsv(HistoryFromArchive(Archive(300)));

  home_.Enter();
  auto held = std::make_unique<StoreLock>(userStore_.string());
  ASSERT_EQ(held->Acquire(), StoreLock::Result::Acquired);
  SingleInstanceLock running(QString::fromStdString(home_.LockFile().string()));
  ASSERT_EQ(running.Acquire(), SingleInstanceLock::Result::Acquired);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", csv.string()},
        std::vector<std::string>{"import", "--update", csv.string()},
        std::vector<std::string>{"import", "--undo"}}) {
    SCOPED_TRACE(args.back());
    ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, 4);  // the store is in use
    EXPECT_NE(run.err.find(userStore_.string() + " now: it is in use by cli_StoreCommandsTest"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("and try again."), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  ProgramRun exported = Drawlens({"export", (home_ / "out.csv").string()});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(FileBytes(home_ / "out.csv"), ExportHistoryCsv(EmbeddedHistory()));
  ProgramRun dryRun = Drawlens({"import", "--dry-run", csv.string()});
  EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
  EXPECT_NE(dryRun.out.find("nothing was written (--dry-run)"), std::string::npos) << dryRun.out;
  EXPECT_EQ(FileBytes(userStore_), before);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});

  // Another store, and a link to the held one, which shares its lock.
  const fs::path other = home_ / "other.sqlite";
  EXPECT_EQ(Drawlens({"import", csv.string(), "--history", other.string()}).exitCode, 0);
  const fs::path link = home_ / "link.sqlite";
  fs::create_symlink(userStore_, link);
  EXPECT_EQ(Drawlens({"import", csv.string(), "--history", link.string()}).exitCode, 4);

  held.reset();
  EXPECT_EQ(Drawlens({"import", csv.string()}).exitCode, 0);
}

TEST_F(StoreCommandsTest, BadStoreOrFileExitsWithItsMessage) {
  const fs::path junk = home_ / "junk.sqlite";
  std::ofstream(junk, std::ios::binary) << std::string("\x01\x00\x03 not a database", 19);
  ProgramRun exportBad = Drawlens({"export", "--history", junk.string()});
  EXPECT_EQ(exportBad.exitCode, 1);
  EXPECT_NE(exportBad.err.find(junk.string() + " is not a Drawlens draw store"), std::string::npos)
      << exportBad.err;

  const fs::path csv = home_ / "good.csv";
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  ProgramRun importBad = Drawlens({"import", csv.string(), "--history", junk.string()});
  EXPECT_EQ(importBad.exitCode, 1);
  EXPECT_NE(importBad.err.find("Nothing was imported."), std::string::npos) << importBad.err;
  EXPECT_EQ(FileBytes(junk), std::string("\x01\x00\x03 not a database", 19));

  ProgramRun missing = Drawlens({"import", (home_ / "missing.csv").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("missing.csv"), std::string::npos) << missing.err;
  EXPECT_EQ(Drawlens({"import"}).exitCode, 2);
  EXPECT_FALSE(fs::exists(userStore_));

  // The user's own store damaged into plain text is still refused as a store, never read as CSV.
  fs::create_directories(userStore_.parent_path());
  std::ofstream(userStore_) << "garbage\n";
  ProgramRun importDamaged = Drawlens({"import", csv.string()});
  EXPECT_EQ(importDamaged.exitCode, 1);
  EXPECT_NE(importDamaged.err.find(userStore_.string() + " is not a Drawlens draw store"),
            std::string::npos)
      << importDamaged.err;
  EXPECT_EQ(FileBytes(userStore_), "garbage\n");
}

// Results of the draws first..last of Archive, newest first as results pages give them.
std::string NewestFirst(int first, int last, int changed = -1) {
  const std::vector<Draw> archive = Archive(last + 1);
  std::string text = "Draw Date;Winning Numbers\n";
  for (int b = last; b >= first; --b) {
    const DrawDate date = DateOfDraw(b);
    Draw draw = archive[static_cast<std::size_t>(b)];
    if (b == changed) draw = Draw{{1, 2, 3, 4, 5}};
    text += std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
            std::to_string(date.year) + ";";
    for (int k = 0; k < 5; ++k) text += (k ? "-" : "") + std::to_string(draw.numbers[k]);
    text += "\n";
  }
  return text;
}

TEST_F(StoreCommandsTest, UpdateAppendsRefusesConflictsUntouchedAndUndoPutsTheHistoryBack) {
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), HistoryFromArchive(Archive(300))).store);
  const std::string before = FileBytes(userStore_);
  const fs::path results = home_ / "last-week.txt";
  std::ofstream(results) << NewestFirst(295, 310);
  const std::string added = "11 added (" + IsoDateOfDraw(300) + " to " + IsoDateOfDraw(310) + ")";

  ProgramRun dry = Drawlens({"import", "--update", "--dry-run", results.string()});
  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_EQ(dry.out, results.string() + ": 16 drawings read; 5 unchanged, 11 to be added (" +
                         IsoDateOfDraw(300) + " to " + IsoDateOfDraw(310) +
                         "); nothing was written (--dry-run).\n");
  EXPECT_EQ(FileBytes(userStore_), before);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});

  ProgramRun update = Drawlens({"import", "--update", results.string()});
  ASSERT_EQ(update.exitCode, 0) << update.err;
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
  EXPECT_EQ(update.out, results.string() + ": 16 drawings read; 5 unchanged, " + added +
                            "; drawlens import --undo takes it back.\n");
  ProgramRun report = Drawlens({"report", "history"});
  EXPECT_NE(report.out.find("\"Source\": \"" + fs::absolute(results).string() + " (imported "),
            std::string::npos)
      << report.out.substr(report.out.find("Source"), 120);
  EXPECT_NE(report.out.find("\"DrawCount\": 311"), std::string::npos);

  // A differing drawing, and a run that leaves a hole: nothing is written, not even a copy.
  const std::string updated = FileBytes(userStore_);
  const fs::path conflict = home_ / "conflict.csv";
  std::ofstream(conflict) << NewestFirst(300, 312, 302);
  ProgramRun refused = Drawlens({"import", "--update", conflict.string()});
  EXPECT_EQ(refused.exitCode, 5);  // needs --prefer-file or --prefer-stored
  EXPECT_NE(refused.err.find(IsoDateOfDraw(302) + " (line 12): stored "), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("add --prefer-file; to keep the stored ones add --prefer-stored."),
            std::string::npos)
      << refused.err;
  const fs::path hole = home_ / "hole.csv";
  std::ofstream(hole) << NewestFirst(313, 314);
  ProgramRun gap = Drawlens({"import", "--update", hole.string()});
  EXPECT_EQ(gap.exitCode, 3);
  EXPECT_NE(gap.err.find("the drawings of " + IsoDateOfDraw(311) + " and " + IsoDateOfDraw(312) +
                         " are missing"),
            std::string::npos)
      << gap.err;
  EXPECT_EQ(FileBytes(userStore_), updated);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
  ProgramRun preferFile = Drawlens({"import", "--update", "--prefer-file", conflict.string()});
  ASSERT_EQ(preferFile.exitCode, 0) << preferFile.err;
  EXPECT_NE(preferFile.out.find("1 changed, 2 added"), std::string::npos) << preferFile.out;

  // Undo takes back the newest update, then the one before it, and then there is none left.
  ProgramRun undo = Drawlens({"import", "--undo"});
  ASSERT_EQ(undo.exitCode, 0) << undo.err;
  EXPECT_TRUE(
      undo.out.starts_with(userStore_.string() + ": undid the update from conflict.csv of "))
      << undo.out;
  EXPECT_TRUE(undo.out.ends_with(" UTC: 1 drawing changed, 2 drawings removed.\n")) << undo.out;
  auto back = SqliteDrawStore::Open(userStore_.string(), SqliteDrawStore::Access::ReadOnly);
  ASSERT_TRUE(back.store) << back.error;
  EXPECT_EQ(back.history->DrawCount, 311);
  back.store.reset();
  ProgramRun again = Drawlens({"import", "--undo"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.out.find("undid the update from last-week.txt of "), std::string::npos)
      << again.out;
  EXPECT_NE(again.out.find(" UTC: 11 drawings removed.\n"), std::string::npos) << again.out;
  auto first = SqliteDrawStore::Open(userStore_.string(), SqliteDrawStore::Access::ReadOnly);
  ASSERT_TRUE(first.store) << first.error;
  EXPECT_TRUE(first.history->DrawArchive == Archive(300));
  first.store.reset();
  ProgramRun none = Drawlens({"import", "--undo"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("holds no import left to undo"), std::string::npos) << none.err;
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
}

TEST_F(StoreCommandsTest, UndoWithoutACopySaysSoAndChangesNothing) {
  fs::create_directories(userStore_.parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(userStore_.string(), EmbeddedHistory()).store);
  const std::string before = FileBytes(userStore_);
  ProgramRun undo = Drawlens({"import", "--undo"});
  EXPECT_EQ(undo.exitCode, 1);
  EXPECT_EQ(undo.err, "drawlens: There is no import to undo in " + userStore_.string() +
                          ". Nothing was changed.\n");
  EXPECT_EQ(FileBytes(userStore_), before);
  EXPECT_EQ(StoreFolder(), std::set<std::string>{"history.sqlite"});
  EXPECT_EQ(Drawlens({"import", "--undo", "file.csv"}).exitCode, 2);
  EXPECT_EQ(Drawlens({"import", "--prefer-file", "file.csv"}).exitCode, 2);
}

TEST_F(StoreCommandsTest, ARefusedFileEndsInOneMarkAndShowsTenProblems) {
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (int b = 0; b < 250; ++b) text += IsoDateOfDraw(b == 20 ? 21 : b) + ",1,2,3,4,5\n";
  const fs::path csv = home_ / "holes.csv";
  std::ofstream(csv) << text;
  ProgramRun run = Drawlens({"import", csv.string()});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(
      run.err.find("is the drawing of " + IsoDateOfDraw(20) + " missing?\nNothing was imported.\n"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("?."), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(userStore_));
}

}  // namespace
