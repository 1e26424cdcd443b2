#include "store/PackedDrawBlocks.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <span>

#include "store/SqliteStatement.h"

const char* const PackedBlocksSchema =
    "CREATE TABLE IF NOT EXISTS draws_packed_blocks (block INTEGER PRIMARY KEY,"
    " draws BLOB NOT NULL) STRICT;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_blocks_on_insert AFTER INSERT ON draws"
    " BEGIN DELETE FROM draws_packed_blocks WHERE block = NEW.idx / 256; END;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_blocks_on_update AFTER UPDATE ON draws"
    " BEGIN DELETE FROM draws_packed_blocks WHERE block IN (OLD.idx / 256, NEW.idx / 256); END;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_blocks_on_delete AFTER DELETE ON draws"
    " BEGIN DELETE FROM draws_packed_blocks WHERE block = OLD.idx / 256; END;";

const char* const DropPackedDrawsSchema =
    "DROP TRIGGER IF EXISTS draws_packed_on_insert; DROP TRIGGER IF EXISTS draws_packed_on_update;"
    " DROP TRIGGER IF EXISTS draws_packed_on_delete; DROP TABLE IF EXISTS draws_packed;";

namespace {

static_assert(PackedBlockDraws == 256, "the triggers divide by 256");

constexpr const char* SchemaParts =
    "SELECT count(*) FROM sqlite_schema WHERE (type = 'table' AND name = 'draws_packed_blocks')"
    " OR (type = 'trigger' AND tbl_name = 'draws' AND name IN ('draws_packed_blocks_on_insert',"
    " 'draws_packed_blocks_on_update', 'draws_packed_blocks_on_delete'))";
constexpr int SchemaPartCount = 4;

// -1 when the parts could not be counted.
int CountSchemaParts(sqlite3* db) {
  SqliteStatement parts(db, SchemaParts);
  return parts.Step() == SQLITE_ROW ? static_cast<int>(parts.Int(0)) : -1;
}

}  // namespace

std::optional<std::vector<Draw>> ReadPackedBlocks(sqlite3* db, int numbers, int bonusNumbers,
                                                  int& rc) {
  const std::optional<std::vector<Draw>> none;
  SqliteStatement parts(db, SchemaParts);
  rc = parts.Step();
  if (rc != SQLITE_ROW) return none;
  rc = SQLITE_OK;
  if (parts.Int(0) != SchemaPartCount) return none;
  const auto width = static_cast<std::size_t>(numbers + bonusNumbers);
  if (width == 0) return none;

  // The ends of the key each on its own, which SQLite finds without reading
  // the rows between; while the triggers stand, a change of any row empties its
  // block, so the blocks that cover the span from end to end are the rows.
  SqliteStatement span(db, "SELECT (SELECT min(idx) FROM draws), (SELECT max(idx) FROM draws)");
  if ((rc = span.Step()) != SQLITE_ROW) return none;
  rc = SQLITE_OK;
  SqliteStatement blocks(db, "SELECT block, draws FROM draws_packed_blocks ORDER BY block");
  if (span.Type(0) == SQLITE_NULL) {
    rc = blocks.Step();
    const bool done = rc == SQLITE_DONE;
    if (done || rc == SQLITE_ROW) rc = SQLITE_OK;
    return done ? std::optional<std::vector<Draw>>(std::vector<Draw>{}) : none;
  }
  const std::int64_t lowest = span.Int(0), highest = span.Int(1);
  if (lowest < 0 || highest < lowest) return none;

  std::vector<Draw> draws;
  draws.reserve(static_cast<std::size_t>(highest - lowest + 1));
  std::int64_t next = lowest / PackedBlockDraws;
  while ((rc = blocks.Step()) == SQLITE_ROW) {
    const std::int64_t block = blocks.Int(0);
    const std::int64_t from = std::max(lowest, block * PackedBlockDraws);
    const std::int64_t to = std::min(highest, block * PackedBlockDraws + PackedBlockDraws - 1);
    const std::span<const std::uint8_t> bytes = blocks.Blob(1);
    if (block != next++ || from > to ||
        bytes.size() != static_cast<std::size_t>(to - from + 1) * width) {
      rc = SQLITE_OK;  // a copy that does not cover the rows: none
      return none;
    }
    for (std::size_t at = 0; at < bytes.size(); at += width) {
      Draw draw = EmptyDraw(numbers, bonusNumbers);
      std::memcpy(draw.numbers.data(), bytes.data() + at, static_cast<std::size_t>(numbers));
      std::memcpy(draw.bonus.data(), bytes.data() + at + numbers,
                  static_cast<std::size_t>(bonusNumbers));
      draws.push_back(draw);
    }
  }
  if (rc != SQLITE_DONE) return none;
  rc = SQLITE_OK;
  if (draws.size() != static_cast<std::size_t>(highest - lowest + 1)) return none;
  return draws;
}

int WritePackedBlocks(sqlite3* db, const std::vector<Draw>& archive, int origin, int numbers,
                      int bonusNumbers) {
  // Blocks kept while a trigger was missing may not follow the rows: all go.
  const int parts = CountSchemaParts(db);
  int rc = sqlite3_exec(db, DropPackedDrawsSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, PackedBlocksSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && parts != SchemaPartCount)
    rc = sqlite3_exec(db, "DELETE FROM draws_packed_blocks", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  const std::int64_t lowest = origin;
  const std::int64_t highest = origin + static_cast<std::int64_t>(archive.size()) - 1;
  const std::int64_t first = lowest / PackedBlockDraws, last = highest / PackedBlockDraws;
  {
    SqliteStatement outside(db, "DELETE FROM draws_packed_blocks WHERE block < ?1 OR block > ?2");
    outside.Bind(1, archive.empty() ? 0 : first);
    outside.Bind(2, archive.empty() ? -1 : last);
    if ((rc = outside.Step()) != SQLITE_DONE) return rc;
  }
  if (archive.empty()) return SQLITE_OK;
  std::set<std::int64_t> kept;
  {
    SqliteStatement present(db, "SELECT block FROM draws_packed_blocks");
    while ((rc = present.Step()) == SQLITE_ROW) kept.insert(present.Int(0));
    if (rc != SQLITE_DONE) return rc;
  }
  SqliteStatement insert(db, "INSERT INTO draws_packed_blocks (block, draws) VALUES (?1, ?2)");
  std::vector<std::uint8_t> bytes;
  for (std::int64_t block = first; block <= last; ++block) {
    if (kept.count(block) != 0) continue;
    const std::int64_t from = std::max(lowest, block * PackedBlockDraws);
    const std::int64_t to = std::min(highest, block * PackedBlockDraws + PackedBlockDraws - 1);
    bytes.clear();
    for (std::int64_t index = from; index <= to; ++index) {
      const Draw& draw = archive[static_cast<std::size_t>(index - lowest)];
      bytes.insert(bytes.end(), draw.numbers.begin(), draw.numbers.begin() + numbers);
      bytes.insert(bytes.end(), draw.bonus.begin(), draw.bonus.begin() + bonusNumbers);
    }
    insert.Reset();
    insert.Bind(1, block);
    insert.BindBlob(2, std::span<const std::uint8_t>(bytes));
    if ((rc = insert.Step()) != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}
