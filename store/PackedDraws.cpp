#include "store/PackedDraws.h"

#include <sqlite3.h>

#include <cstring>
#include <span>

#include "store/PackedDrawBlocks.h"
#include "store/SqliteStatement.h"
#include "store/StoreFormat.h"

const char* const PackedDrawsSchema =
    "CREATE TABLE IF NOT EXISTS draws_packed (draws BLOB NOT NULL) STRICT;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_on_insert AFTER INSERT ON draws"
    " BEGIN DELETE FROM draws_packed; END;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_on_update AFTER UPDATE ON draws"
    " BEGIN DELETE FROM draws_packed; END;"
    "CREATE TRIGGER IF NOT EXISTS draws_packed_on_delete AFTER DELETE ON draws"
    " BEGIN DELETE FROM draws_packed; END;";

namespace {
// The table and its triggers: without any of them the copy may not follow the rows.
constexpr const char* SchemaParts =
    "SELECT count(*) FROM sqlite_schema WHERE (type = 'table' AND name = 'draws_packed')"
    " OR (type = 'trigger' AND tbl_name = 'draws' AND name IN ('draws_packed_on_insert',"
    " 'draws_packed_on_update', 'draws_packed_on_delete'))";
constexpr int SchemaPartCount = 4;
}  // namespace

PackedLayout PackedLayoutOf(int storeVersion) {
  return storeVersion < StoreFormat::GameVersion ? PackedLayout::OneBlob : PackedLayout::Blocks;
}

PackedDraws ReadPackedDraws(sqlite3* db, const DrawShape& shape, PackedLayout layout) {
  if (layout == PackedLayout::Blocks) {
    int rc = SQLITE_OK;
    std::optional<std::vector<Draw>> draws =
        ReadPackedBlocks(db, shape.numbers, shape.bonusNumbers, rc);
    return {std::move(draws), rc};
  }
  PackedDraws packed;
  SqliteStatement parts(db, SchemaParts);
  int rc = parts.Step();
  if (rc != SQLITE_ROW) return {std::nullopt, rc};
  if (parts.Int(0) != SchemaPartCount) return packed;

  SqliteStatement copy(db, "SELECT draws FROM draws_packed");
  rc = copy.Step();
  if (rc == SQLITE_DONE) return packed;
  if (rc != SQLITE_ROW) return {std::nullopt, rc};
  const std::span<const std::uint8_t> bytes = copy.Blob(0);
  const std::size_t width = static_cast<std::size_t>(shape.numbers + shape.bonusNumbers);
  if (width == 0 || bytes.size() % width != 0) return packed;
  std::vector<Draw> draws(bytes.size() / width, EmptyDraw(shape.numbers, shape.bonusNumbers));
  for (std::size_t d = 0; d < draws.size(); ++d) {
    const std::uint8_t* at = bytes.data() + d * width;
    std::memcpy(draws[d].numbers.data(), at, static_cast<std::size_t>(shape.numbers));
    std::memcpy(draws[d].bonus.data(), at + shape.numbers,
                static_cast<std::size_t>(shape.bonusNumbers));
  }
  rc = copy.Step();
  if (rc == SQLITE_ROW) return packed;  // more than the one copy: not one this program made
  if (rc != SQLITE_DONE) return {std::nullopt, rc};
  // Not counted against the rows, which reads every one: while the triggers
  // stand, a change of any row empties the copy, and the caller checks that
  // the copy spans the first key to the last.
  packed.draws = std::move(draws);
  return packed;
}

int DropPackedDraws(sqlite3* db, PackedLayout layout) {
  const bool blocks = layout == PackedLayout::Blocks;
  SqliteStatement there(db, blocks ? "SELECT count(*) FROM sqlite_schema WHERE type = 'table'"
                                     " AND name = 'draws_packed_blocks'"
                                   : "SELECT count(*) FROM sqlite_schema WHERE type = 'table'"
                                     " AND name = 'draws_packed'");
  const int rc = there.Step();
  if (rc != SQLITE_ROW) return rc;
  if (there.Int(0) == 0) return SQLITE_OK;
  return sqlite3_exec(db, blocks ? "DELETE FROM draws_packed_blocks" : "DELETE FROM draws_packed",
                      nullptr, nullptr, nullptr);
}

int WritePackedDraws(sqlite3* db, const std::vector<Draw>& archive, const DrawShape& shape,
                     PackedLayout layout, int origin) {
  if (layout == PackedLayout::Blocks)
    return WritePackedBlocks(db, archive, origin, shape.numbers, shape.bonusNumbers);
  int rc = sqlite3_exec(db, PackedDrawsSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_exec(db, "DELETE FROM draws_packed", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(archive.size() * static_cast<std::size_t>(shape.numbers + shape.bonusNumbers));
  for (const Draw& draw : archive) {
    bytes.insert(bytes.end(), draw.numbers.begin(), draw.numbers.begin() + shape.numbers);
    bytes.insert(bytes.end(), draw.bonus.begin(), draw.bonus.begin() + shape.bonusNumbers);
  }
  SqliteStatement insert(db, "INSERT INTO draws_packed (draws) VALUES (?1)");
  insert.BindBlob(1, std::span<const std::uint8_t>(bytes));
  rc = insert.Step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
