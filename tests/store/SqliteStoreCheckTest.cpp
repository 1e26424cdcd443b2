// The checks a store passes before it is used, each failure with its reason,
// and the file left as it was.
#include "store/SqliteStoreCheck.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"

namespace fs = std::filesystem;

namespace {

void MakeStore(const fs::path& path, int draws = 364) {
  std::vector<Draw> archive = EmbeddedHistory().DrawArchive;
  for (int index = 364; index < draws; ++index) archive.push_back(Draw{{1, 2, 3, 4, 5}});
  archive.resize(static_cast<std::size_t>(draws));
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), HistoryFromArchive(archive)).store);
}

// A save killed with its changes in the file and the journal that undoes them beside it.
void InterruptSave(const fs::path& path, const std::string& changes) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A one-page cache makes the changes reach the file before the commit.
    sqlite3_exec(db, ("PRAGMA cache_size = 1; BEGIN; " + changes).c_str(), nullptr, nullptr,
                 nullptr);
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(path.string() + "-journal"));
}

// A table made again without STRICT, as another program might, holding `value` at index 42.
std::string LooseTableWith(const std::string& column, const std::string& value) {
  return "ALTER TABLE draws RENAME TO old;"
         " CREATE TABLE draws (idx INTEGER PRIMARY KEY, n1 INTEGER, n2 INTEGER, n3 INTEGER,"
         " n4 INTEGER, n5 INTEGER);"
         " INSERT INTO draws SELECT * FROM old; DROP TABLE old;"
         " UPDATE draws SET " +
         column + " = " + value + " WHERE idx = 42";
}

struct BadStore : NamedCase {
  std::function<void(const fs::path&)> make;
  std::string expected;  // the message after "The draw store PATH"
};

const BadStore BadStores[] = {
    {{"JournalBesideADatabaseOfAnotherProgram"},
     [](const fs::path& p) {
       Sql(p,
           "CREATE TABLE notes (body TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
           "1 FROM n WHERE i < 2000) INSERT INTO notes SELECT hex(randomblob(40)) FROM n");
       InterruptSave(p, "DELETE FROM notes; INSERT INTO notes VALUES ('x')");
     },
     " is not a Drawlens draw store."},
    {{"NoStoreVersion"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p, "PRAGMA user_version = 0");
     },
     " is damaged: it has no store version."},
    {{"NoTableOfDraws"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p, "DROP TABLE draws");
     },
     " is damaged: it has no table of draws."},
    {{"TableOfDrawsWithoutAColumn"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p,
           "ALTER TABLE draws RENAME TO old; CREATE TABLE draws (idx INTEGER PRIMARY KEY, n1 "
           "INTEGER, n2 INTEGER, n3 INTEGER, n5 INTEGER); INSERT INTO draws SELECT idx, n1, n2, "
           "n3, n5 FROM old; DROP TABLE old");
     },
     " is damaged: its table of draws has no column n4."},
    {{"MoreDrawsThanTheCalendarHas"},
     [](const fs::path& p) {
       MakeStore(p, 16438);
       Sql(p,
           "PRAGMA ignore_check_constraints = ON; INSERT INTO draws VALUES (16438, 1, 2, 3, 4, 5)");
     },
     " holds more than 16438 draws."},
    {{"TextWhereANumberBelongs"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p, LooseTableWith("n3", "'1x'"));
     },
     " is damaged: after 42 good draws its column n3 holds the text '1x', not a whole number."},
    {{"FractionWhereANumberBelongs"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p, LooseTableWith("n5", "29.5"));
     },
     " is damaged: after 42 good draws its column n5 holds the number 29.5, not a whole number."},
    {{"NothingWhereANumberBelongs"},
     [](const fs::path& p) {
       MakeStore(p);
       Sql(p, LooseTableWith("n1", "NULL"));
     },
     " is damaged: after 42 good draws its column n1 holds nothing (NULL), not a whole number."},
};

class BadStoreTest : public ::testing::TestWithParam<BadStore> {};

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string() + ":" + FileBytes(entry.path()));
  return names;
}

TEST_P(BadStoreTest, IsRefusedWithWhatIsWrongAndLeftAsItWas) {
  const ScratchDir dir;
  const fs::path path = dir / "history.sqlite";
  GetParam().make(path);
  const std::set<std::string> before = Listing(dir.Path());
  const HistoryLoad load = CheckStoreFile(path.string());
  EXPECT_FALSE(load.history);
  EXPECT_EQ(load.error, "The draw store " + path.string() + GetParam().expected);
  EXPECT_EQ(Listing(dir.Path()), before) << "the store or its journal changed";
}

INSTANTIATE_TEST_SUITE_P(Stores, BadStoreTest, ::testing::ValuesIn(BadStores), CaseName);

TEST(InterruptedSave, ThatNoWritableConnectionCanRollBackIsRefusedWithTheReason) {
  const ScratchDir scratch;
  const fs::path dir = scratch / "store";
  fs::create_directory(dir);
  const fs::path path = dir / "history.sqlite";
  MakeStore(path);
  InterruptSave(path, "DELETE FROM draws WHERE idx >= 100");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = FileBytes(path);

  const std::string error = RunInChild([&] {
    if (std::optional<std::string> why = BecomeNobodyOwning(dir)) return SkipPrefix + *why;
    return CheckStoreFile(path.string()).error;
  });
  if (error.starts_with(SkipPrefix)) GTEST_SKIP() << error;
  EXPECT_EQ(error,
            "The draw store " + path.string() +
                " was left by an interrupted save and cannot be recovered: it is read-only.");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_TRUE(fs::exists(path.string() + "-journal"));
}

}  // namespace

namespace {

// A code reported after the connection's last call went well is told in SQLite's
// own words for that code, never in the connection's "not an error".
TEST(StoreFailureReason, NamesTheCodeThatFailedInSqlitesWords) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "SELECT 1", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(StoreFailureReason(SQLITE_CORRUPT, db),
            "it is damaged (database disk image is malformed)");
  EXPECT_EQ(StoreFailureReason(SQLITE_IOERR_READ, db),
            "it cannot be read or written (disk I/O error)");
  EXPECT_EQ(StoreFailureReason(SQLITE_CORRUPT, nullptr),
            "it is damaged (database disk image is malformed)");
  EXPECT_EQ(SqliteText(SQLITE_CANTOPEN, db), "unable to open database file");
  // The connection's own message while it is about the code.
  EXPECT_NE(sqlite3_exec(db, "SELECT * FROM nowhere", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(SqliteText(SQLITE_ERROR, db), "no such table: nowhere");
  sqlite3_close(db);
}

}  // namespace
