// A store that the user may only read is opened for reading, and every save
// says why it fails and what to do; the store is never touched. The modes and
// mounts are made real in a child that gives up root or mounts the folder
// read-only in a namespace of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "store/EmbeddedHistory.h"
#include "store/FileReplacement.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

struct ReadOnlyPlace : NamedCase {
  bool wal;
  // In the child: makes `dir` read-only for it, or says why that cannot be.
  std::function<std::optional<std::string>(const fs::path& dir)> restrict;
  std::string reason;  // what the save says after "The draw could not be saved to PATH: "
};

std::optional<std::string> FolderReadOnlyForNobody(const fs::path& dir) {
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  return BecomeNobodyOwning(dir);
}

const ReadOnlyPlace Places[] = {
    {{"ReadOnlyFolder"},
     false,
     &FolderReadOnlyForNobody,
     "its folder DIR is read-only, so SQLite cannot keep its journal there; make the folder "
     "writable and open it again."},
    {{"ReadOnlyMount"},
     false,
     &MountReadOnly,
     "the folder DIR is read-only (its file system is mounted read-only); copy the store to a "
     "writable place to save to it."},
};

class ReadOnlyStoreTest : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(ReadOnlyStoreTest, IsReadAndASaveSaysWhyNotAndWhatToDo) {
  const ReadOnlyPlace& place = GetParam();
  const ScratchDir scratch;
  const fs::path dir = scratch / "store";
  fs::create_directory(dir);
  const fs::path path = dir / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), EmbeddedHistory()).store);
  if (place.wal) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string before = FileBytes(path);

  const std::string result = RunInChild([&]() -> std::string {
    if (std::optional<std::string> why = place.restrict(dir)) return SkipPrefix + *why;
    SqliteDrawStore::Opened opened = SqliteDrawStore::Open(path.string());
    if (!opened.store) return "not opened: " + opened.error;
    if (opened.history->DrawArchive != EmbeddedHistory().DrawArchive) return "other draws";
    return opened.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}}).value_or("saved");
  });
  if (result.starts_with(SkipPrefix)) GTEST_SKIP() << result;
  std::string reason = place.reason;
  if (const std::size_t at = reason.find("DIR"); at != std::string::npos)
    reason.replace(at, 3, dir.string());
  EXPECT_EQ(result, "The draw could not be saved to " + path.string() + ": " + reason);
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_FALSE(fs::exists(path.string() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStoreTest, ::testing::ValuesIn(Places), CaseName);

// On a read-only mount no permission helps: a file written there, and the copy an
// import keeps, name the folder as read-only and give no advice of chmod.
TEST(ReadOnlyMountTest, WritesThereNameTheFolderAsReadOnly) {
  const ScratchDir scratch;
  const fs::path dir = scratch / "store";
  fs::create_directory(dir);
  const fs::path path = dir / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), EmbeddedHistory()).store);
  std::ofstream(dir / "out.csv") << "old";
  const std::string result = RunInChild([&]() -> std::string {
    if (std::optional<std::string> why = MountReadOnly(dir)) return SkipPrefix + *why;
    SqliteDrawStore::Opened opened =
        SqliteDrawStore::Open(path.string(), SqliteDrawStore::Access::ReadOnly);
    if (!opened.store) return "not opened: " + opened.error;
    return ReplaceFile((dir / "out.csv").string(), "new").value_or("written") + "\n" +
           opened.store->BackupTo((dir / "copy.sqlite").string()).value_or("copied");
  });
  if (result.starts_with(SkipPrefix)) GTEST_SKIP() << result;
  const std::string folder =
      "the folder " + dir.string() + " is read-only (its file system is mounted read-only)";
  EXPECT_EQ(result, folder + ", so nothing can be written there.\nThe copy " +
                        (dir / "copy.sqlite").string() + " of " + path.string() +
                        " could not be made: " + folder + ".");
  EXPECT_EQ(FileBytes(dir / "out.csv"), "old");
}

// Reading a WAL store needs its index file; where none can be made the message says so.
class WalStoreTest : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(WalStoreTest, WhoseIndexCannotBeMadeIsRefusedWithTheWayOut) {
  const ScratchDir scratch;
  const fs::path dir = scratch / "store";
  fs::create_directory(dir);
  const fs::path path = dir / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), EmbeddedHistory()).store);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_close(db);

  const std::string error = RunInChild([&]() -> std::string {
    if (std::optional<std::string> why = GetParam().restrict(dir)) return SkipPrefix + *why;
    SqliteDrawStore::Opened opened =
        SqliteDrawStore::Open(path.string(), SqliteDrawStore::Access::ReadOnly);
    return opened.store ? "opened" : opened.error;
  });
  if (error.starts_with(SkipPrefix)) GTEST_SKIP() << error;
  EXPECT_EQ(error, "The draw store " + path.string() + " cannot be read: " + GetParam().reason);
}

constexpr const char* WalIndexMissing =
    "it uses SQLite's WAL journal, whose index (its -shm file) cannot be made in its read-only "
    "folder or file system; make that writable, or switch the store back to SQLite's usual "
    "journal with sqlite3 and PRAGMA journal_mode = DELETE.";

const ReadOnlyPlace WalPlaces[] = {
    {{"ReadOnlyFolder"}, true, &FolderReadOnlyForNobody, WalIndexMissing},
    {{"ReadOnlyMount"}, true, &MountReadOnly, WalIndexMissing},
};

INSTANTIATE_TEST_SUITE_P(Places, WalStoreTest, ::testing::ValuesIn(WalPlaces), CaseName);

}  // namespace
