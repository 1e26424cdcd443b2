#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"

// What the tests of the SQLite store share: draws and a store in a folder of
// the test's own.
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

// The names of the files in a folder.
inline std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A store of the first version keeps its copy in one blob, one of the second in blocks.
inline constexpr const char* DropCopy =
    "DROP TRIGGER IF EXISTS draws_packed_on_insert; DROP TRIGGER IF EXISTS draws_packed_on_update;"
    " DROP TRIGGER IF EXISTS draws_packed_on_delete; DROP TABLE IF EXISTS draws_packed;"
    " DROP TRIGGER IF EXISTS draws_packed_blocks_on_insert;"
    " DROP TRIGGER IF EXISTS draws_packed_blocks_on_update;"
    " DROP TRIGGER IF EXISTS draws_packed_blocks_on_delete; DROP TABLE IF EXISTS "
    "draws_packed_blocks";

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
