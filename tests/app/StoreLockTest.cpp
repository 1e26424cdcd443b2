// Each store has a lock of its own, and the program writes a store only while
// it holds that lock; the lock ends with its holder, however the holder ends.
#include "app/StoreLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/GuardedDrawStore.h"
#include "app/HistorySource.h"
#include "app/StoreLocation.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/HoldingChild.h"
#include "tests/support/LiveDrawlens.h"
#include "tests/support/ScratchHome.h"

namespace fs = std::filesystem;

namespace {

class StoreLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.Enter();
    ASSERT_TRUE(SqliteDrawStore::Create(store_.string(), EmbeddedHistory()).store);
  }

  // A process of its own that holds the lock of the store through `path`.
  static std::unique_ptr<HoldingChild> HolderThrough(const fs::path& path) {
    return std::make_unique<HoldingChild>([path] {
      // Never freed: the child ends without letting go, as a crash does.
      auto* lock = new StoreLock(path.string());
      return lock->Acquire() == StoreLock::Result::Acquired;
    });
  }

  std::string HolderMessage(pid_t pid) const {
    return "it is in use by app_StoreLockTest, process " + std::to_string(pid) + " (lock " +
           StoreLockPath(store_.string()) + "); ";
  }

  ScratchHome home_;
  fs::path store_ = home_ / "history.sqlite";
  fs::path link_ = home_ / "link.sqlite";
};

TEST_F(StoreLockTest, OneLockPerStoreSharedByEveryPathThatLeadsToIt) {
  fs::create_directory(home_ / "sub");
  fs::create_symlink(store_, home_ / "link.sqlite");
  const std::string lock = StoreLockPath(store_.string());
  EXPECT_EQ(fs::path(lock).parent_path(), home_.RuntimeDir());
  EXPECT_EQ(StoreLockPath((home_ / "link.sqlite").string()), lock);
  EXPECT_EQ(StoreLockPath((home_ / "sub" / ".." / "history.sqlite").string()), lock);
  EXPECT_NE(StoreLockPath((home_ / "other.sqlite").string()), lock);
  EXPECT_NE(StoreLockPath((home_ / "history.csv").string()), lock);

  StoreLock first(store_.string());
  ASSERT_EQ(first.Acquire(), StoreLock::Result::Acquired);
  StoreLock throughLink((home_ / "link.sqlite").string());
  EXPECT_EQ(throughLink.Acquire(), StoreLock::Result::InUse);
  StoreLock other((home_ / "other.sqlite").string());
  EXPECT_EQ(other.Acquire(), StoreLock::Result::Acquired);
}

TEST_F(StoreLockTest, ASaveWhileAnotherDrawlensHoldsTheStoreFailsAndSaysWho) {
  auto other = std::make_unique<StoreLock>(store_.string());
  ASSERT_EQ(other->Acquire(), StoreLock::Result::Acquired);
  OpenedHistory opened = OpenHistory(store_.string(), HistoryUse::Save);
  ASSERT_TRUE(opened.store) << opened.error;

  const auto refused = opened.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}});
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("The draw could not be saved to " + store_.string() +
                          ": it is in use by app_StoreLockTest, process "),
            std::string::npos)
      << *refused;
  EXPECT_EQ(SqliteDrawStore::Open(store_.string()).history->DrawCount, 364);

  // Once the other lets go, the next save takes the lock and keeps it.
  other.reset();
  ASSERT_EQ(opened.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}}), std::nullopt);
  EXPECT_TRUE(static_cast<GuardedDrawStore&>(*opened.store).Lock().IsHeld());
  EXPECT_EQ(StoreLock(store_.string()).Acquire(), StoreLock::Result::InUse);
}

TEST_F(StoreLockTest, ARunOnAStoreHoldsItsLockFromTheStart) {
  OpenedHistory opened = OpenHistory(store_.string(), HistoryUse::Save);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(StoreLock(store_.string()).Acquire(), StoreLock::Result::InUse);
  opened.store.reset();
  EXPECT_EQ(StoreLock(store_.string()).Acquire(), StoreLock::Result::Acquired);

  OpenedHistory reading = OpenHistory(store_.string(), HistoryUse::ReadOnly);
  ASSERT_TRUE(reading.history) << reading.error;
  EXPECT_EQ(StoreLock(store_.string()).Acquire(), StoreLock::Result::Acquired);
}

TEST_F(StoreLockTest, AHeldLockRefusesAnotherProcessThroughEveryPathAndNamesItsHolder) {
  fs::create_symlink(store_, link_);
  const struct {
    fs::path held, tried;
  } cases[] = {{store_, store_}, {store_, link_}, {link_, store_}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held.filename().string() + " held, " + c.tried.filename().string() + " tried");
    auto holder = HolderThrough(c.held);
    ASSERT_TRUE(holder->Took());
    StoreLock second(c.tried.string());
    ASSERT_EQ(second.Acquire(), StoreLock::Result::InUse);
    EXPECT_EQ(second.InUseMessage().rfind(HolderMessage(holder->Pid()), 0), 0u)
        << second.InUseMessage();
    EXPECT_FALSE(second.IsHeld());
  }
}

// A holder's process id may be reused by a live program called drawlens; the
// lock file it left, which names that program, still blocks nobody.
TEST_F(StoreLockTest, ALockLeftByAHolderThatDiedNeverBlocks) {
  const LiveDrawlens live(home_.Path());
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed by SIGKILL" : "ended by _exit");
    auto holder = HolderThrough(store_);
    ASSERT_TRUE(holder->Took());
    killed ? holder->Kill() : holder->Exit();
    const std::string lockPath = StoreLockPath(store_.string());
    ASSERT_TRUE(fs::exists(lockPath)) << "the holder removed its lock file";
    std::ofstream(lockPath, std::ios::trunc) << live.LockText();

    StoreLock next(store_.string());
    ASSERT_EQ(next.Acquire(), StoreLock::Result::Acquired);
    StoreLock after(store_.string());
    ASSERT_EQ(after.Acquire(), StoreLock::Result::InUse);
    EXPECT_EQ(after.InUseMessage().rfind(HolderMessage(::getpid()), 0), 0u) << after.InUseMessage();
  }
}

// A program the holder starts (a browser for the help, say) may outlive it; it
// must not take the lock along.
TEST_F(StoreLockTest, AProgramTheHolderStartedDoesNotKeepItsLock) {
  const fs::path startedFile = home_ / "started";
  HoldingChild holder([this, startedFile] {
    auto* lock = new StoreLock(store_.string());  // never freed, as in a crash
    if (lock->Acquire() != StoreLock::Result::Acquired) return false;
    // Told once the program runs: until its exec the child still holds every
    // descriptor of the holder, the lock's too.
    int execed[2];
    if (::pipe2(execed, O_CLOEXEC) != 0) return false;
    const pid_t started = ::fork();
    if (started == 0) {
      ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(execed[1]);
    char byte = 0;
    while (::read(execed[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(execed[0]);
    std::ofstream(startedFile) << started;
    return started > 0;
  });
  ASSERT_TRUE(holder.Took());
  pid_t started = 0;
  std::ifstream(startedFile) >> started;
  ASSERT_GT(started, 0);
  const struct Ender {
    pid_t pid;
    ~Ender() { ::kill(pid, SIGKILL); }
  } ender{started};
  holder.Kill();
  ASSERT_EQ(::kill(started, 0), 0) << "the started program has ended";
  EXPECT_EQ(StoreLock(store_.string()).Acquire(), StoreLock::Result::Acquired);
}

TEST_F(StoreLockTest, AStoreWhoseHolderDiedIsSavedTo) {
  HolderThrough(store_)->Kill();
  OpenedHistory opened = OpenHistory(store_.string(), HistoryUse::Save);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}}), std::nullopt);
  EXPECT_EQ(SqliteDrawStore::Open(store_.string()).history->DrawCount, 365);
}

TEST_F(StoreLockTest, AFifoGivenAsTheHistoryIsRefusedWithoutWaitingForAWriter) {
  for (const char* name : {"results", "results.csv"}) {
    const fs::path fifo = home_ / name;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    OpenedHistory opened = OpenHistory(fifo.string(), HistoryUse::Save);
    EXPECT_FALSE(opened.history);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find(fifo.string()), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find("it is a FIFO, not a file, so it is left as it is."),
              std::string::npos)
        << opened.error;
  }
}

}  // namespace
