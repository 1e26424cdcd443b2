// The packed copy of a store's draws, which a start reads instead of the rows,
// and SQLite's full check, which a start leaves to the first write.
#include "store/PackedDraws.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/store/StoreTestFixture.h"
#include "tests/support/FileBytes.h"

namespace {
using namespace store_tests;

class PackedCopy : public SqliteDrawStoreTest {};

// A start reads the packed copy of the draws; it always agrees with the rows.
TEST_F(PackedCopy, ThePackedCopyFollowsEverySaveAndReplacement) {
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
TEST_F(PackedCopy, ACopyThatMayNotFollowTheRowsIsPassedOver) {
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

// A copy another program rewrote with draws of its own, as many as the rows, looks
// current to a start; the first save reads the rows, is refused, and from then on
// every start shows the rows again.
TEST_F(PackedCopy, ACopyRewrittenWithOtherDrawsIsPassedOverAfterTheFirstSave) {
  ASSERT_TRUE(CreateEmbedded().store);
  // Draw 7's five bytes become 1, 2, 3, 4, 5.
  Sql(path_,
      "UPDATE draws_packed SET draws ="
      " CAST(substr(draws, 1, 35) || x'0102030405' || substr(draws, 41) AS BLOB)");
  DrawHistory rewritten = EmbeddedHistory();
  ReplaceDraw(rewritten, 7, D(1, 2, 3, 4, 5));
  {
    auto saving = SqliteDrawStore::Open(path_.string());
    ASSERT_TRUE(saving.store) << saving.error;
    ExpectSameHistory(*saving.history, rewritten);
    const std::optional<std::string> saved = saving.store->SaveDraw(7, D(1, 2, 3, 4, 6));
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("another program has changed it"), std::string::npos) << *saved;
  }
  for (const auto access :
       {SqliteDrawStore::Access::ReadOnly, SqliteDrawStore::Access::ReadWrite}) {
    auto reopened = SqliteDrawStore::Open(path_.string(), access);
    ASSERT_TRUE(reopened.store) << reopened.error;
    ExpectSameHistory(*reopened.history, EmbeddedHistory());
  }
  // The writing open made the copy again, from the rows.
  EXPECT_EQ(Query(path_, "SELECT length(draws) FROM draws_packed"), "1820");
  ExpectSameHistory(
      *SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly).history,
      EmbeddedHistory());
}

// The start leaves SQLite's full check to the first write: a store with damage
// that only the full check finds is read, but never written.
TEST_F(PackedCopy, DamageOnlyTheFullCheckFindsStopsEveryWrite) {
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

}  // namespace
