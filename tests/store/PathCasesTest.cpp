// What writing, reading and opening a store do with every kind of path: links,
// devices, FIFOs, folders, read-only files and stores, and a WAL store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"

namespace fs = std::filesystem;

namespace {

const std::string Embedded = WriteHistoryCsv(EmbeddedHistory());
const std::string Old = "an old file\n";

enum class Operation {
  Write,  // CsvDrawStore::ReplaceAll of the embedded history, as export does
  Read,   // LoadHistoryFile, as import and --history do
  Open,   // SqliteDrawStore::Open for saving, as the program does
};

struct PathCase : NamedCase {
  Operation operation;
  bool needsRoot;
  std::function<void(const fs::path& dir)> make;   // makes dir/"p" and what it needs
  std::string expected;                            // in the message; empty for success
  std::function<void(const fs::path& dir)> check;  // what must hold afterwards
};

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void MakeStore(const fs::path& path) {
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), EmbeddedHistory()).store);
}

void MakeWalStore(const fs::path& path) {
  MakeStore(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(Query(path, "PRAGMA journal_mode"), "wal");
}

bool IsCharDevice(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

const PathCase Cases[] = {
    {{"WriteThroughALinkReplacesItsTarget"},
     Operation::Write,
     false,
     [](const fs::path& d) {
       Write(d / "target.csv", Old);
       fs::create_symlink("target.csv", d / "p");
     },
     "",
     [](const fs::path& d) {
       EXPECT_TRUE(fs::is_symlink(d / "p"));
       EXPECT_EQ(FileBytes(d / "target.csv"), Embedded);
     }},
    {{"WriteThroughALinkToNoFileMakesItsTarget"},
     Operation::Write,
     false,
     [](const fs::path& d) {
       fs::create_directory(d / "sub");
       fs::create_symlink("sub/made.csv", d / "link");
       fs::create_symlink("link", d / "p");  // a chain of two links
     },
     "",
     [](const fs::path& d) {
       EXPECT_TRUE(fs::is_symlink(d / "p"));
       EXPECT_TRUE(fs::is_symlink(d / "link"));
       EXPECT_EQ(FileBytes(d / "sub" / "made.csv"), Embedded);
     }},
    {{"WriteOverAStaleDraftOfACrash"},
     Operation::Write,
     false,
     [](const fs::path& d) {
       Write(d / "p", Old);
       Write(d / "p.new", "half a histo");
     },
     "",
     [](const fs::path& d) { EXPECT_EQ(FileBytes(d / "p"), Embedded); }},
    {{"WriteToADeviceIsRefused"},
     Operation::Write,
     true,
     [](const fs::path& d) {
       ASSERT_EQ(::mknod((d / "p").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
     },
     "it is a device, not a file, so it is left as it is.",
     [](const fs::path& d) { EXPECT_TRUE(IsCharDevice(d / "p")); }},
    {{"WriteToAFifoIsRefusedWithoutWaiting"},
     Operation::Write,
     false,
     [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "p").c_str(), 0644), 0); },
     "it is a FIFO, not a file, so it is left as it is.",
     [](const fs::path& d) { EXPECT_EQ(fs::status(d / "p").type(), fs::file_type::fifo); }},
    {{"WriteToAFolderIsRefused"},
     Operation::Write,
     false,
     [](const fs::path& d) { fs::create_directory(d / "p"); },
     "it is a folder, not a file",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_empty(d / "p")); }},
    {{"WriteToAReadOnlyFileIsRefused"},
     Operation::Write,
     false,
     [](const fs::path& d) {
       Write(d / "p", Old);
       fs::permissions(d / "p", fs::perms::owner_read | fs::perms::group_read);
     },
     "the file is read-only; make it writable (chmod u+w) and try again.",
     [](const fs::path& d) { EXPECT_EQ(FileBytes(d / "p"), Old); }},
    {{"WriteWithAFolderWhereTheDraftGoesIsRefused"},
     Operation::Write,
     false,
     [](const fs::path& d) {
       Write(d / "p", Old);
       fs::create_directory(d / "p.new");
     },
     "p.new is in the way (it is not a file); remove it and try again.",
     [](const fs::path& d) { EXPECT_EQ(FileBytes(d / "p"), Old); }},
    {{"ReadThroughALink"},
     Operation::Read,
     false,
     [](const fs::path& d) {
       Write(d / "target.csv", Embedded);
       fs::create_symlink(d / "target.csv", d / "p");
     },
     "",
     nullptr},
    {{"ReadOfALinkToADeviceIsRefusedUnread"},
     Operation::Read,
     false,
     [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "p"); },
     ": it is a device, not a file, so it is left as it is.",
     nullptr},
    {{"ReadOfAFolderSaysSo"},
     Operation::Read,
     false,
     [](const fs::path& d) { fs::create_directory(d / "p"); },
     ": it is a folder, not a file, so it is left as it is.",
     nullptr},
    {{"ReadOfAFileLargerThanAnyHistoryIsRefusedUnread"},
     Operation::Read,
     false,
     [](const fs::path& d) {
       Write(d / "p", Embedded);
       fs::resize_file(d / "p", MaximumResultsBytes + 1);
     },
     ": is larger than 32 MiB, far more than the results of every drawing take",
     nullptr},
    {{"OpenOfAReadOnlyStoreReadsIt"},
     Operation::Open,
     false,
     [](const fs::path& d) {
       MakeStore(d / "p");
       fs::permissions(d / "p", fs::perms::owner_read | fs::perms::others_read);
     },
     "",
     nullptr},
    {{"OpenOfAWalStoreKeepsItsJournalMode"},
     Operation::Open,
     false,
     [](const fs::path& d) { MakeWalStore(d / "p"); },
     "",
     [](const fs::path& d) {
       EXPECT_FALSE(fs::exists(d / "p-wal"));
       EXPECT_FALSE(fs::exists(d / "p-shm"));
       EXPECT_EQ(Query(d / "p", "PRAGMA journal_mode"), "wal");
     }},
    {{"OpenOfAFifoIsRefused"},
     Operation::Open,
     false,
     [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "p").c_str(), 0644), 0); },
     " cannot be opened: it is a FIFO, not a file, so it is left as it is.",
     nullptr},
    {{"OpenOfAFolderIsRefused"},
     Operation::Open,
     false,
     [](const fs::path& d) { fs::create_directory(d / "p"); },
     " cannot be opened: it is a folder, not a file, so it is left as it is.",
     nullptr},
};

class PathCasesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCasesTest, DoesWhatTheKindOfPathAllows) {
  const PathCase& c = GetParam();
  if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "mknod needs root";
  const ScratchDir dir;
  c.make(dir.Path());
  const std::string path = (dir / "p").string();
  std::string error;
  switch (c.operation) {
    case Operation::Write:
      error = CsvDrawStore(path, EmbeddedHistory()).ReplaceAll(EmbeddedHistory()).value_or("");
      break;
    case Operation::Read: {
      const HistoryLoad load = LoadHistoryFile(path);
      error = load.error;
      if (load.history) {
        EXPECT_TRUE(load.history->DrawArchive == EmbeddedHistory().DrawArchive);
      }
      break;
    }
    case Operation::Open: {
      SqliteDrawStore::Opened opened = SqliteDrawStore::Open(path);
      error = opened.error;
      if (opened.store) {
        EXPECT_TRUE(opened.history->DrawArchive == EmbeddedHistory().DrawArchive);
        // A store that may be written takes a save; a read-only one says why not.
        const std::optional<std::string> saved = opened.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}});
        if (opened.store->WhyReadOnly()) {
          ASSERT_TRUE(saved);
          EXPECT_NE(saved->find("read-only"), std::string::npos) << *saved;
        } else {
          EXPECT_EQ(saved, std::nullopt);
        }
      }
      break;
    }
  }
  if (c.expected.empty())
    EXPECT_EQ(error, "");
  else
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  if (c.operation == Operation::Write) {
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
      if (entry.path().extension() == ".new") {
        EXPECT_TRUE(entry.is_directory()) << entry.path();
      }
  }
  if (c.check) c.check(dir.Path());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathCasesTest, ::testing::ValuesIn(Cases), CaseName);

TEST(PipeReading, AFifoIsRefusedUnreadWithoutWaitingForAWriter) {
  const ScratchDir dir;
  const fs::path fifo = dir / "fifo.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const HistoryLoad load = LoadHistoryFile(fifo.string());
  EXPECT_FALSE(load.history);
  EXPECT_EQ(load.error, fifo.string() + ": it is a FIFO, not a file, so it is left as it is.");
}

}  // namespace
