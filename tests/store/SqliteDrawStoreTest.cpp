#include "store/SqliteDrawStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

Draw D(int a, int b, int c, int d, int e) {
  return Draw{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
               static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
               static_cast<std::uint8_t>(e)}};
}

// Five consecutive numbers from a start that depends on the index and a variant.
Draw StreamDraw(int index, int variant) {
  const int s = (index * 7 + variant * 3) % 26 + 1;
  return D(s, s + 1, s + 2, s + 3, s + 4);
}

std::vector<Draw> Archive(int count) {
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) archive.push_back(StreamDraw(i, 0));
  return archive;
}

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Runs SQL on a plain connection, as another program would.
void Sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string IntegrityCheck(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
  std::string result = sqlite3_step(stmt) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                           : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

// The first column of the first row of a query, as text.
std::string Query(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string result = "(no row)";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    result = sqlite3_errmsg(db);
  else if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr)
    result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

constexpr const char* DropCopy =
    "DROP TRIGGER draws_packed_on_insert; DROP TRIGGER draws_packed_on_update;"
    " DROP TRIGGER draws_packed_on_delete; DROP TABLE draws_packed";

void ExpectSameHistory(const DrawHistory& actual, const DrawHistory& expected) {
  EXPECT_EQ(actual.DrawCount, expected.DrawCount);
  EXPECT_EQ(actual.LastSlot, expected.LastSlot);
  EXPECT_EQ(actual.WrapCount, expected.WrapCount);
  EXPECT_TRUE(actual.DrawArchive == expected.DrawArchive);
  EXPECT_TRUE(actual.DrawRing == expected.DrawRing);
  EXPECT_TRUE(actual.RecentDraws == expected.RecentDraws);
}

class SqliteDrawStoreTest : public ::testing::Test {
 protected:
  SqliteDrawStore::Opened CreateEmbedded() {
    return SqliteDrawStore::Create(path_.string(), EmbeddedHistory());
  }

  ScratchDir dir_;
  fs::path path_ = dir_ / "history.sqlite";
};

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

// A start reads the packed copy of the draws; it always agrees with the rows.
TEST_F(SqliteDrawStoreTest, ThePackedCopyFollowsEverySaveAndReplacement) {
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "1820");
  ASSERT_EQ(created.store->SaveDraw(363, D(2, 7, 10, 27, 30)), std::nullopt);
  ASSERT_EQ(created.store->SaveDraw(364, D(3, 11, 19, 22, 29)), std::nullopt);
  DrawHistory expected = EmbeddedHistory();
  ReplaceDraw(expected, 363, D(2, 7, 10, 27, 30));
  AppendDraw(expected, D(3, 11, 19, 22, 29));
  ExpectSameHistory(*created.store->LoadHistory().history, expected);
  EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "1825");
  ExpectSameHistory(*SqliteDrawStore::Open(path_.string()).history, expected);

  const DrawHistory replaced = HistoryFromArchive(Archive(250));
  ASSERT_EQ(created.store->ReplaceAll(replaced), std::nullopt);
  EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "1250");
  ExpectSameHistory(*SqliteDrawStore::Open(path_.string()).history, replaced);
}

// A copy that may not follow the rows is passed over for them, and opening the
// store for saving makes it again.
TEST_F(SqliteDrawStoreTest, ACopyThatMayNotFollowTheRowsIsPassedOver) {
  struct Case {
    const char* name;
    const char* change;
    Draw draw7;
  };
  const Case cases[] = {
      {"a program changed a row", "UPDATE draws SET n1 = 1, n2 = 2 WHERE idx = 7",
       D(1, 2, 19, 24, 26)},
      {"without its trigger",
       "DROP TRIGGER draws_packed_on_update; UPDATE draws SET n5 = 30 WHERE idx = 7",
       D(6, 9, 19, 24, 30)},
      {"one draw short", "UPDATE draws_packed SET draws = substr(draws, 1, 1815)",
       D(6, 9, 19, 24, 26)},
      {"numbers that break the rules", "UPDATE draws_packed SET draws = zeroblob(1820)",
       D(6, 9, 19, 24, 26)},
      {"a store of an older Drawlens", DropCopy, D(6, 9, 19, 24, 26)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    DrawHistory expected = EmbeddedHistory();
    // Draw 7 is made known, for the cases to change it.
    ReplaceDraw(expected, 7, D(6, 9, 19, 24, 26));
    ASSERT_TRUE(SqliteDrawStore::Create(path_.string(), expected).store);
    Sql(path_, c.change);
    ReplaceDraw(expected, 7, c.draw7);
    const std::string before = FileBytes(path_);

    auto reading = SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly);
    ASSERT_TRUE(reading.store) << reading.error;
    ExpectSameHistory(*reading.history, expected);
    EXPECT_EQ(FileBytes(path_), before);

    auto saving = SqliteDrawStore::Open(path_.string());
    ASSERT_TRUE(saving.store) << saving.error;
    ExpectSameHistory(*saving.history, expected);
    EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "1820");
    EXPECT_EQ(Query(path_, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), "3");
    EXPECT_EQ(IntegrityCheck(path_), "ok");
  }
}

// The start leaves SQLite's full check to the first write: a store with damage
// that only the full check finds is read, but never written.
TEST_F(SqliteDrawStoreTest, DamageOnlyTheFullCheckFindsStopsEveryWrite) {
  for (const bool withCopy : {true, false}) {
    SCOPED_TRACE(withCopy ? "with its packed copy" : "without");
    fs::remove(path_);
    ASSERT_TRUE(CreateEmbedded().store);
    if (!withCopy) Sql(path_, DropCopy);
    Sql(path_,
        "CREATE TABLE junk (x); INSERT INTO junk SELECT zeroblob(3000) FROM draws LIMIT 20;"
        " DROP TABLE junk");
    {
      // The header's count of free pages no longer agrees with the list of them.
      std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(36);
      file.write("\0\0\0\3", 4);
    }
    ASSERT_NE(IntegrityCheck(path_), "ok");
    const std::string before = FileBytes(path_);

    auto reading = SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly);
    ASSERT_TRUE(reading.store) << reading.error;
    ExpectSameHistory(*reading.history, EmbeddedHistory());
    const std::optional<std::string> verified = reading.store->Verify();
    ASSERT_TRUE(verified);
    EXPECT_NE(verified->find("is damaged: it fails SQLite's integrity check"), std::string::npos)
        << *verified;

    auto saving = SqliteDrawStore::Open(path_.string());
    if (withCopy) {
      ASSERT_TRUE(saving.store) << saving.error;
      const std::optional<std::string> saved = saving.store->SaveDraw(10, D(1, 2, 3, 4, 5));
      ASSERT_TRUE(saved);
      EXPECT_NE(saved->find("integrity check"), std::string::npos) << *saved;
      EXPECT_TRUE(saving.store->ReplaceAll(EmbeddedHistory()));
    } else {
      // Making the missing copy is a write too.
      EXPECT_FALSE(saving.store);
      EXPECT_NE(saving.error.find("integrity check"), std::string::npos) << saving.error;
    }
    EXPECT_EQ(FileBytes(path_), before);
  }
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
  EXPECT_TRUE(created.store->ReplaceAll(HistoryFromArchive(Archive(199))));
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
      {"too few draws", [&](const fs::path& p) { store(p, "DELETE FROM draws WHERE idx >= 150"); },
       "holds 150 draws; a history needs at least 200"},
      {"newer store version", [&](const fs::path& p) { store(p, "PRAGMA user_version = 2"); },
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

  auto forSaving = SqliteDrawStore::Open(path_.string());
  EXPECT_FALSE(forSaving.store);
  EXPECT_NE(forSaving.error.find("is read-only"), std::string::npos) << forSaving.error;
  EXPECT_NE(forSaving.error.find(path_.string()), std::string::npos) << forSaving.error;

  auto forReading = SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly);
  ASSERT_TRUE(forReading.store) << forReading.error;
  ExpectSameHistory(*forReading.history, EmbeddedHistory());
  EXPECT_TRUE(forReading.store->SaveDraw(10, D(1, 2, 3, 4, 5)));
  EXPECT_EQ(FileBytes(path_), before);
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

// The child saves a stream of draws, alternating an append and a change of the
// draw just appended, and reports each save once SaveDraw has returned.
[[noreturn]] void SaveStream(const std::string& path, int reportFd) {
  auto opened = SqliteDrawStore::Open(path);
  if (!opened.store) ::_exit(3);
  for (int index = opened.history->DrawCount;; ++index) {
    for (int variant = 0; variant < 2; ++variant) {
      if (opened.store->SaveDraw(index, StreamDraw(index, variant))) ::_exit(4);
      const int report[2] = {index, variant};
      if (::write(reportFd, report, sizeof report) != sizeof report) ::_exit(5);
    }
  }
}

TEST_F(SqliteDrawStoreTest, KilledWhileSavingKeepsEveryReportedDrawAndNoHalfWrittenOne) {
  ASSERT_TRUE(CreateEmbedded().store);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(5, 120);
  int lastReported = 363;  // the highest index whose append was reported
  std::vector<int> reportedVariant(16438, -1);

  for (int round = 0; round < 8; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveStream(path_.string(), fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    int report[2];
    while (::read(fds[0], report, sizeof report) == sizeof report) {
      lastReported = std::max(lastReported, report[0]);
      reportedVariant[report[0]] = std::max(reportedVariant[report[0]], report[1]);
    }
    ::close(fds[0]);

    auto opened = SqliteDrawStore::Open(path_.string());
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_EQ(IntegrityCheck(path_), "ok");
    const DrawHistory& h = *opened.history;
    // Every reported append is there; at most the one save in flight beyond it.
    ASSERT_GE(h.DrawCount - 1, lastReported);
    ASSERT_LE(h.DrawCount - 1, lastReported + 1);
    for (int index = 0; index < 364; ++index)
      ASSERT_EQ(h.DrawArchive[index], EmbeddedHistory().DrawArchive[index]);
    for (int index = 364; index < h.DrawCount; ++index) {
      const Draw& draw = h.DrawArchive[index];
      const bool changed = draw == StreamDraw(index, 1);
      ASSERT_TRUE(changed || draw == StreamDraw(index, 0)) << "index " << index;
      if (reportedVariant[index] == 1) {
        ASSERT_TRUE(changed) << "index " << index;
      }
    }
  }
  EXPECT_GT(lastReported, 364) << "no save was reported at all";
}

}  // namespace
