#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ScratchDir.h"

// What the tests of the SQLite store share: draws, SQL run as another program
// would, and a store in a folder of the test's own.
namespace store_tests {

namespace fs = std::filesystem;

inline Draw D(int a, int b, int c, int d, int e) {
  return Draw{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
               static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
               static_cast<std::uint8_t>(e)}};
}

// Five consecutive numbers from a start that depends on the index and a variant.
inline Draw StreamDraw(int index, int variant) {
  const int s = (index * 7 + variant * 3) % 26 + 1;
  return D(s, s + 1, s + 2, s + 3, s + 4);
}

inline std::vector<Draw> Archive(int count) {
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) archive.push_back(StreamDraw(i, 0));
  return archive;
}

// Runs SQL on a plain connection, as another program would.
inline void Sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

inline std::string IntegrityCheck(const fs::path& path) {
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
inline std::string Query(const fs::path& path, const std::string& sql) {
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

inline constexpr const char* DropCopy =
    "DROP TRIGGER draws_packed_on_insert; DROP TRIGGER draws_packed_on_update;"
    " DROP TRIGGER draws_packed_on_delete; DROP TABLE draws_packed";

inline void ExpectSameHistory(const DrawHistory& actual, const DrawHistory& expected) {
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

}  // namespace store_tests
