#include "store/SqliteDrawStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/store/StoreTestFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {
using namespace store_tests;

TEST_F(SqliteDrawStoreTest, SavedChangedAndNewDrawsAreThereAfterReopening) {
  {
    auto created = CreateEmbedded();
    ASSERT_TRUE(created.store) << created.error;
    ExpectSameHistory(*created.history, EmbeddedHistory());
    EXPECT_EQ(created.store->SaveDraw(363, D(2, 7, 10, 27, 30)), std::nullopt);
    EXPECT_EQ(created.store->SaveDraw(200, D(1, 2, 3, 4, 5)), std::nullopt);
    EXPECT_EQ(created.store->SaveDraw(364, D(3, 11, 19, 22, 29)), std::nullopt);
  }
  DrawHistory expected = EmbeddedHistory();
  ReplaceDraw(expected, 363, D(2, 7, 10, 27, 30));
  ReplaceDraw(expected, 200, D(1, 2, 3, 4, 5));
  AppendDraw(expected, D(3, 11, 19, 22, 29));

  auto reopened = SqliteDrawStore::Open(path_.string());
  ASSERT_TRUE(reopened.store) << reopened.error;
  ExpectSameHistory(*reopened.history, expected);
  EXPECT_EQ(reopened.history->DrawCount, 365);
  EXPECT_EQ(reopened.history->DrawArchive[363], D(2, 7, 10, 27, 30));
  EXPECT_EQ(reopened.history->RecentDraws[200], D(3, 11, 19, 22, 29));
  EXPECT_EQ(reopened.history->RecentDraws[199], D(2, 7, 10, 27, 30));
  EXPECT_EQ(reopened.history->DrawArchive[0], D(6, 9, 19, 24, 26));
}

TEST_F(SqliteDrawStoreTest, SaveThatWrapsTheRingGivesTheNewCountersAndRows) {
  DrawHistory memory = HistoryFromArchive(Archive(400));
  ASSERT_EQ(memory.LastSlot, 200);
  ASSERT_EQ(memory.WrapCount, 1);
  auto created = SqliteDrawStore::Create(path_.string(), memory);
  ASSERT_TRUE(created.store) << created.error;
  const Draw next = D(4, 8, 15, 16, 23);
  ASSERT_EQ(created.store->SaveDraw(400, next), std::nullopt);
  AppendDraw(memory, next);
  created.store.reset();

  auto reopened = SqliteDrawStore::Open(path_.string());
  ASSERT_TRUE(reopened.store) << reopened.error;
  for (const DrawHistory* h : {&memory, &*reopened.history}) {
    EXPECT_EQ(h->DrawCount, 401);
    EXPECT_EQ(h->LastSlot, 1);
    EXPECT_EQ(h->WrapCount, 2);
    EXPECT_EQ(h->DrawRing[1], next);
    EXPECT_EQ(h->RecentDraws[200], next);
    EXPECT_EQ(h->RecentDraws[1], StreamDraw(201, 0));  // index 401 - 200
    EXPECT_EQ(h->RecentDraws[199], StreamDraw(399, 0));
    EXPECT_TRUE(h->RecentDraws[201].IsEmpty());
  }
  ExpectSameHistory(*reopened.history, memory);
}

TEST_F(SqliteDrawStoreTest, RejectedSavesLeaveTheStoreAsItWas) {
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  const std::string before = FileBytes(path_);
  struct Case {
    const char* name;
    int index;
    Draw draw;
    const char* message;
  };
  const Case cases[] = {
      {"beyond the next draw", 365, D(1, 2, 3, 4, 5), "index 365"},
      {"negative index", -1, D(1, 2, 3, 4, 5), "index -1"},
      {"repeated number", 10, D(1, 1, 3, 4, 5), "five different numbers"},
      {"number 31", 10, D(1, 2, 3, 4, 31), "five different numbers"},
      {"not ascending", 10, D(5, 4, 3, 2, 1), "five different numbers"},
      {"empty draw", 364, Draw{}, "five different numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto error = created.store->SaveDraw(c.index, c.draw);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    EXPECT_NE(error->find(path_.string()), std::string::npos) << *error;
  }
  EXPECT_EQ(FileBytes(path_), before);
  ExpectSameHistory(*created.store->LoadHistory().history, EmbeddedHistory());
}

TEST_F(SqliteDrawStoreTest, ReplaceAllWithABadHistoryChangesNothing) {
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  const std::string before = FileBytes(path_);
  DrawHistory bad = HistoryFromArchive(Archive(300));
  bad.DrawArchive[150] = D(3, 3, 4, 5, 6);
  EXPECT_TRUE(created.store->ReplaceAll(bad));
  EXPECT_TRUE(created.store->ReplaceAll(HistoryFromArchive(Archive(0))));
  EXPECT_EQ(FileBytes(path_), before);

  const DrawHistory good = HistoryFromArchive(Archive(300));
  ASSERT_EQ(created.store->ReplaceAll(good), std::nullopt);
  created.store.reset();
  ExpectSameHistory(*SqliteDrawStore::Open(path_.string()).history, good);
}

// Each file is refused with its message, and neither the file nor its folder changes.
TEST_F(SqliteDrawStoreTest, BadStoresAreRefusedAndLeftByteForByte) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* message;
  };
  auto store = [](const fs::path& p, const std::string& change) {
    ASSERT_TRUE(SqliteDrawStore::Create(p.string(), EmbeddedHistory()).store);
    if (!change.empty()) Sql(p, change);
  };
  const Case cases[] = {
      {"text file",
       [](const fs::path& p) { std::ofstream(p) << "date,n1,n2,n3,n4,n5\n1994-10-28,6,9\n"; },
       "is not a Drawlens draw store (it is not an SQLite database)"},
      {"empty file", [](const fs::path& p) { std::ofstream{p}; }, "is empty"},
      {"database of another program",
       [](const fs::path& p) { Sql(p, "CREATE TABLE notes (id INTEGER, body TEXT)"); },
       "an SQLite database of another program"},
      {"corrupt pages",
       [&](const fs::path& p) {
         store(p, "");
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(2 * 4096);  // the first leaf page of the draws
         const std::string junk(3000, '\x5a');
         f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       },
       "is damaged"},
      {"draw that breaks the rules",
       [&](const fs::path& p) {
         store(p, "PRAGMA ignore_check_constraints = ON; UPDATE draws SET n2 = n1 WHERE idx = 42");
       },
       "holds a draw that breaks the rules: index 42"},
      {"missing draw", [&](const fs::path& p) { store(p, "DELETE FROM draws WHERE idx = 100"); },
       "has no draw at index 100"},
      {"no draws", [&](const fs::path& p) { store(p, "DELETE FROM draws"); },
       "holds no draws; a history needs at least one"},
      {"newer store version", [&](const fs::path& p) { store(p, "PRAGMA user_version = 99"); },
       "newer Drawlens"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    c.make(path_);
    const std::string before = FileBytes(path_);
    const auto listing = Listing(dir_.Path());
    for (auto access : {SqliteDrawStore::Access::ReadWrite, SqliteDrawStore::Access::ReadOnly}) {
      auto opened = SqliteDrawStore::Open(path_.string(), access);
      EXPECT_FALSE(opened.store);
      EXPECT_NE(opened.error.find(c.message), std::string::npos) << opened.error;
      EXPECT_NE(opened.error.find(path_.string()), std::string::npos) << opened.error;
    }
    EXPECT_EQ(FileBytes(path_), before);
    EXPECT_EQ(Listing(dir_.Path()), listing);
  }
}

TEST_F(SqliteDrawStoreTest, ReadOnlyStoreIsReadButNeverWritten) {
  ASSERT_TRUE(CreateEmbedded().store);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = FileBytes(path_);

  // Opened for saving it is still read; the save says why it fails and what to do.
  auto forSaving = SqliteDrawStore::Open(path_.string());
  ASSERT_TRUE(forSaving.store) << forSaving.error;
  ExpectSameHistory(*forSaving.history, EmbeddedHistory());
  auto error = forSaving.store->SaveDraw(10, D(1, 2, 3, 4, 5));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("it is read-only; make it writable (chmod u+w " + path_.string()),
            std::string::npos)
      << *error;
  EXPECT_TRUE(forSaving.store->ReplaceAll(HistoryFromArchive(Archive(300))));

  auto forReading = SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly);
  ASSERT_TRUE(forReading.store) << forReading.error;
  ExpectSameHistory(*forReading.history, EmbeddedHistory());
  EXPECT_TRUE(forReading.store->SaveDraw(10, D(1, 2, 3, 4, 5)));
  EXPECT_EQ(FileBytes(path_), before);
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.sqlite"});
}

TEST_F(SqliteDrawStoreTest, LockedStoreIsRefusedAndSavesFailWithoutChange) {
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  const std::string before = FileBytes(path_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  auto opened = SqliteDrawStore::Open(path_.string());
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.error.find("is locked by another program"), std::string::npos) << opened.error;
  auto error = created.store->SaveDraw(5, D(1, 2, 3, 4, 5));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("locked"), std::string::npos) << *error;

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(FileBytes(path_), before);
  ExpectSameHistory(*created.store->LoadHistory().history, EmbeddedHistory());
}

TEST_F(SqliteDrawStoreTest, CreationRefusesAnExistingFileAndReplacesAnInterruptedOne) {
  std::ofstream(path_) << "not mine";
  auto refused = CreateEmbedded();
  EXPECT_FALSE(refused.store);
  EXPECT_NE(refused.error.find("already exists"), std::string::npos) << refused.error;
  EXPECT_EQ(FileBytes(path_), "not mine");

  fs::remove(path_);
  std::ofstream(path_.string() + ".new") << "left by a killed creation";
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.sqlite"});
}

TEST_F(SqliteDrawStoreTest, CsvStoreSavesByReplacingTheWholeFile) {
  const fs::path csv = dir_ / "history.csv";
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  HistoryLoad loaded = LoadHistoryFile(csv.string());
  ASSERT_TRUE(loaded.history) << loaded.error;
  CsvDrawStore store(csv.string(), *loaded.history);
  EXPECT_EQ(store.SaveDraw(363, D(2, 7, 10, 27, 30)), std::nullopt);
  EXPECT_EQ(store.SaveDraw(364, D(3, 11, 19, 22, 29)), std::nullopt);
  EXPECT_TRUE(store.SaveDraw(366, D(3, 11, 19, 22, 29)));

  DrawHistory expected = EmbeddedHistory();
  ReplaceDraw(expected, 363, D(2, 7, 10, 27, 30));
  AppendDraw(expected, D(3, 11, 19, 22, 29));
  HistoryLoad reread = LoadHistoryFile(csv.string());
  ASSERT_TRUE(reread.history) << reread.error;
  ExpectSameHistory(*reread.history, expected);
  EXPECT_EQ(Listing(dir_.Path()), std::set<std::string>{"history.csv"});

  fs::permissions(csv, fs::perms::owner_read);
  const std::string before = FileBytes(csv);
  auto error = store.SaveDraw(10, D(1, 2, 3, 4, 5));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("read-only"), std::string::npos) << *error;
  EXPECT_EQ(FileBytes(csv), before);
}

TEST_F(SqliteDrawStoreTest, SaveKilledMidTransactionIsRolledBackOnOpening) {
  ASSERT_TRUE(CreateEmbedded().store);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A one-page cache makes the changes reach the file before the commit.
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA cache_size = 1; BEGIN; DELETE FROM draws WHERE idx >= 100;"
                 " UPDATE draws SET n5 = 30 WHERE n5 < 30",
                 nullptr, nullptr, nullptr);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(path_.string() + "-journal"));

  auto opened = SqliteDrawStore::Open(path_.string());
  ASSERT_TRUE(opened.store) << opened.error;
  ExpectSameHistory(*opened.history, EmbeddedHistory());
  EXPECT_FALSE(fs::exists(path_.string() + "-journal"));
}

}  // namespace
