// The packed copy of a store of the second version, kept in blocks of draws.
#include "store/PackedDrawBlocks.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>

#include "store/PackedDraws.h"
#include "tests/store/StoreTestFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestGames.h"

namespace {
using namespace store_tests;

// 600 drawings of 6 of 49 from calendar index 10: blocks 0 (10..255), 1 and 2 (512..609).
class PackedBlocks : public SqliteDrawStoreTest {
 protected:
  void SetUp() override {
    history_ = TestHistoryOf(game_, 600, 10, 5);
    ASSERT_TRUE(SqliteDrawStore::Create(path_.string(), history_).store);
  }
  SqliteDrawStore::Opened Open(SqliteDrawStore::Access access) const {
    return SqliteDrawStore::Open(path_.string(), access, game_);
  }
  std::string Blocks() const {
    return Query(path_,
                 "SELECT group_concat(block || ':' || length(draws), ' ') FROM"
                 " (SELECT * FROM draws_packed_blocks ORDER BY block)");
  }
  // A read-only open reads the whole history and leaves the file as it was.
  void ExpectReadOnlyReadsWithoutWriting() const {
    const std::string before = FileBytes(path_);
    auto reading = Open(SqliteDrawStore::Access::ReadOnly);
    ASSERT_TRUE(reading.store) << reading.error;
    ExpectSameHistory(*reading.history, history_);
    reading.store.reset();
    EXPECT_EQ(FileBytes(path_), before);
  }
  std::string Tables() const {
    return Query(path_,
                 "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'draws_packed%'"
                 " AND type IN ('table', 'trigger')");
  }

  Game game_ = TestGames()[1];
  DrawHistory history_;
};

TEST_F(PackedBlocks, EachBlockHoldsTheDrawsOfItsIndexesAndFollowsEverySave) {
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), "2");
  EXPECT_EQ(Blocks(), "0:1476 1:1536 2:588");
  EXPECT_EQ(Tables(), "4");
  auto saving = Open(SqliteDrawStore::Access::ReadWrite);
  ASSERT_TRUE(saving.store) << saving.error;
  std::mt19937 generator(3);
  const Draw added = RandomDrawOf(game_, generator), changed = RandomDrawOf(game_, generator);
  ASSERT_EQ(saving.store->SaveDraw(600, added), std::nullopt);
  ASSERT_EQ(saving.store->SaveDraw(300, changed), std::nullopt);
  EXPECT_EQ(Blocks(), "0:1476 1:1536 2:594");
  DrawHistory expected = history_;
  AppendDraw(expected, added);
  ReplaceDraw(expected, 300, changed);
  saving.store.reset();
  ExpectSameHistory(*Open(SqliteDrawStore::Access::ReadOnly).history, expected);
  EXPECT_EQ(IntegrityCheck(path_), "ok");
}

// Blocks that may not follow the rows are passed over for them, and opening the
// store for saving makes them again.
TEST_F(PackedBlocks, BlocksThatMayNotFollowTheRowsArePassedOver) {
  const char* const changes[] = {
      "DELETE FROM draws_packed_blocks WHERE block = 1",
      "UPDATE draws_packed_blocks SET draws = substr(draws, 1, 6) WHERE block = 2",
      "INSERT INTO draws_packed_blocks VALUES (7, x'010203040506')",
      "UPDATE draws_packed_blocks SET draws = zeroblob(1536) WHERE block = 1",
      "DROP TRIGGER draws_packed_blocks_on_insert",
      DropCopy,
  };
  for (const char* change : changes) {
    SCOPED_TRACE(change);
    fs::remove(path_);
    ASSERT_TRUE(SqliteDrawStore::Create(path_.string(), history_).store);
    Sql(path_, change);
    ExpectReadOnlyReadsWithoutWriting();
    auto saving = Open(SqliteDrawStore::Access::ReadWrite);
    ASSERT_TRUE(saving.store) << saving.error;
    ExpectSameHistory(*saving.history, history_);
    EXPECT_EQ(Blocks(), "0:1476 1:1536 2:588");
    EXPECT_EQ(Tables(), "4");
  }
}

// A store of the second version made while the copy was one blob is read from
// its rows; its first write makes the blocks and drops the blob.
TEST_F(PackedBlocks, AStoreWithTheOneBlobCopyGetsBlocksOnItsFirstWrite) {
  Sql(path_, DropCopy);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(WritePackedDraws(db, history_.DrawArchive, ShapeOf(game_), PackedLayout::OneBlob),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "3600");
  ExpectReadOnlyReadsWithoutWriting();

  ASSERT_TRUE(Open(SqliteDrawStore::Access::ReadWrite).store);
  EXPECT_EQ(Blocks(), "0:1476 1:1536 2:588");
  EXPECT_EQ(Tables(), "4");
  EXPECT_EQ(Query(path_, "SELECT count(*) FROM sqlite_schema WHERE name = 'draws_packed'"), "0");
  ExpectSameHistory(*Open(SqliteDrawStore::Access::ReadOnly).history, history_);
}

}  // namespace
