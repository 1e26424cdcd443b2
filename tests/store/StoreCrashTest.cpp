// A program killed while it saves loses nothing it reported as saved and never
// leaves a half-written draw. The moment of each kill is chosen by number, not
// by time: the child dies at its Nth write, sync, truncation or deletion of a
// file, halfway through that write, so every run with a seed is the same run.
// DRAWLENS_CRASH_SEED and DRAWLENS_CRASH_ROUNDS run other and longer series.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "store/HistoryImport.h"
#include "store/SqliteDrawStore.h"
#include "tests/store/StoreTestFixture.h"
#include "tests/support/FromEnvironment.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"

namespace {

using store_tests::StreamDraw;

// A VFS over the default one that counts the operations that change files.
namespace killing_vfs {

long countdown = 0;
sqlite3_vfs* real = nullptr;

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the default VFS's file, right after this struct
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

// True when this operation is the one to die in.
bool Due() {
  return --countdown == 0;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (Due()) {
    // A torn write: half of it reaches the file.
    Real(f)->pMethods->xWrite(Real(f), data, amount / 2, offset);
    ::raise(SIGKILL);
  }
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Due()) ::raise(SIGKILL);
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (Due()) ::raise(SIGKILL);
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no WAL and no memory mapping, which the store does not use.
const sqlite3_io_methods Methods = {
    1,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = reinterpret_cast<File*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, ours->real, flags, outFlags);
  if (ours->real->pMethods != nullptr) ours->base.pMethods = &Methods;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (Due()) ::raise(SIGKILL);
  return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}

// Makes the killing VFS the default of this process, to die at operation `at`.
void Install(long at) {
  countdown = at;
  real = sqlite3_vfs_find(nullptr);
  static sqlite3_vfs vfs = *real;
  vfs.zName = "killing";
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs.pAppData = nullptr;
  vfs.xOpen = &Open;
  vfs.xDelete = &Delete;
  vfs.xAccess = &Access;
  vfs.xFullPathname = &FullPathname;
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace killing_vfs

// The child saves a stream of draws, alternating an append and a change of the
// draw just appended, and reports each save once SaveDraw has returned.
[[noreturn]] void SaveStream(const std::string& path, int reportFd, long dieAt) {
  killing_vfs::Install(dieAt);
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

TEST(StoreCrash, KilledWhileSavingKeepsEveryReportedDrawAndNoHalfWrittenOne) {
  const ScratchDir dir;
  const std::string path = (dir / "history.sqlite").string();
  ASSERT_TRUE(SqliteDrawStore::Create(path, EmbeddedHistory()).store);
  const auto seed = static_cast<unsigned>(FromEnvironment("DRAWLENS_CRASH_SEED", 20240521));
  const long rounds = FromEnvironment("DRAWLENS_CRASH_ROUNDS", 40);
  SCOPED_TRACE("DRAWLENS_CRASH_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  // A save takes about ten operations: up to some dozens of saves a round.
  std::uniform_int_distribution<long> dieAt(1, 400);
  int lastReported = 363;  // the highest index whose append was reported
  std::vector<int> reportedVariant(16438, -1);

  for (long round = 0; round < rounds; ++round) {
    const long at = dieAt(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", killed at operation " + std::to_string(at));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveStream(path, fds[1], at);
    }
    ::close(fds[1]);
    int report[2];
    while (::read(fds[0], report, sizeof report) == sizeof report) {
      lastReported = std::max(lastReported, report[0]);
      reportedVariant[report[0]] = std::max(reportedVariant[report[0]], report[1]);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);

    auto opened = SqliteDrawStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_EQ(IntegrityCheck(path), "ok");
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

// A small history of the default game: the first `count` drawings of the sample.
DrawHistory SampleOf(int count) {
  const std::vector<Draw>& sample = EmbeddedHistory().DrawArchive;
  return HistoryFromArchive({sample.begin(), sample.begin() + count});
}

ImportPlan PlanOf(const DrawHistory& history) {
  ImportPlan plan;
  plan.result = history;
  return plan;
}

enum class Killed { FirstImport, Update, Replacement, Undo };

// The store before the killed write and the history it writes.
struct KilledWrite {
  Killed what;
  const char* name;
  int before;  // drawings before it
  int after;   // drawings after it
};

// The store of `c` before its write: a first-version store of 8 drawings and,
// but for the first import, an update to 10 in its journal.
void PrepareStore(const std::string& path, const KilledWrite& c) {
  std::filesystem::remove(path);
  ASSERT_TRUE(SqliteDrawStore::Create(path, SampleOf(8)).store);
  if (c.what == Killed::FirstImport) return;
  auto opened = SqliteDrawStore::Open(path);
  ASSERT_TRUE(opened.store);
  ASSERT_FALSE(WriteImport(*opened.store, PlanOf(SampleOf(10)), "a.csv", ImportKind::Update).error);
}

// The child writes and ends with 0 when it got through the write alive.
[[noreturn]] void WriteKilled(const std::string& path, const KilledWrite& c, long dieAt) {
  killing_vfs::Install(dieAt);
  auto opened = SqliteDrawStore::Open(path);
  if (!opened.store) ::_exit(3);
  if (c.what == Killed::Undo) {
    const UndoPlan plan = PlanUndo(*opened.store, *opened.history);
    ::_exit(plan.history && !WriteUndo(*opened.store, plan).error ? 0 : 4);
  }
  const ImportKind kind = c.what == Killed::Replacement ? ImportKind::Replace : ImportKind::Update;
  ::_exit(WriteImport(*opened.store, PlanOf(SampleOf(c.after)), "b.csv", kind).error ? 4 : 0);
}

class KilledWriteTest : public ::testing::TestWithParam<KilledWrite> {};

TEST_P(KilledWriteTest, LeavesTheWholeWriteWithItsJournalEntryOrNoneOfIt) {
  const KilledWrite& c = GetParam();
  const ScratchDir dir;
  const std::string path = (dir / "history.sqlite").string();
  bool finished = false;
  int kills = 0;
  for (long at = 1; !finished && at < 2000; ++at) {
    SCOPED_TRACE("killed at operation " + std::to_string(at));
    PrepareStore(path, c);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteKilled(path, c, at);
    int status = 0;
    ::waitpid(child, &status, 0);
    finished = WIFEXITED(status);
    kills += finished ? 0 : 1;
    if (finished) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
    }

    auto opened = SqliteDrawStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_EQ(IntegrityCheck(path), "ok");
    const int count = opened.history->DrawCount;
    ASSERT_TRUE(count == c.before || count == c.after) << count << " drawings";
    ASSERT_TRUE(opened.history->DrawArchive == SampleOf(count).DrawArchive);
    if (finished) {
      ASSERT_EQ(count, c.after);
    }
    // An undo takes back exactly the newest write: the killed one if it is there.
    const UndoPlan undo = PlanUndo(*opened.store, *opened.history);
    const bool wrote = count == c.after;
    const int expected = c.what == Killed::Undo          ? (wrote ? 0 : 8)
                         : wrote                         ? c.before
                         : c.what == Killed::FirstImport ? 0
                                                         : 8;
    if (expected == 0) {
      ASSERT_FALSE(undo.history) << UndoSummary(undo);
      continue;
    }
    ASSERT_TRUE(undo.history) << undo.problem;
    ASSERT_FALSE(WriteUndo(*opened.store, undo).error);
    ASSERT_TRUE(opened.store->LoadHistory().history->DrawArchive == SampleOf(expected).DrawArchive);
  }
  EXPECT_TRUE(finished) << "the write never got through";
  EXPECT_GT(kills, 10) << "the write was killed too seldom to say anything";
}

const KilledWrite KilledWrites[] = {
    {Killed::FirstImport, "FirstImportOfAFirstVersionStore", 8, 11},
    {Killed::Update, "Update", 10, 12},
    {Killed::Replacement, "Replacement", 10, 6},
    {Killed::Undo, "Undo", 10, 8},
};

INSTANTIATE_TEST_SUITE_P(Writes, KilledWriteTest, ::testing::ValuesIn(KilledWrites),
                         [](const ::testing::TestParamInfo<KilledWrite>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
