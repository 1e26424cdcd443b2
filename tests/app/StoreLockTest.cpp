// Each store has a lock of its own, and the program writes a store only while
// it holds that lock.
#include "app/StoreLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <sys/stat.h>

#include "app/GuardedDrawStore.h"
#include "app/HistorySource.h"
#include "app/StoreLocation.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ScratchHome.h"

namespace fs = std::filesystem;

namespace {

class StoreLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.Enter();
    ASSERT_TRUE(SqliteDrawStore::Create(store_.string(), EmbeddedHistory()).store);
  }

  ScratchHome home_;
  fs::path store_ = home_ / "history.sqlite";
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
