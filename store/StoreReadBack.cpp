#include "store/StoreReadBack.h"

#include <sqlite3.h>

#include "store/SqliteStatement.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFormat.h"

namespace {

constexpr const char* FirstVersionRow = "SELECT n1, n2, n3, n4, n5 FROM draws WHERE idx = ?1";
constexpr const char* GameVersionRow =
    "SELECT n1, n2, n3, n4, n5, n6, n7, b1, b2 FROM draws WHERE idx = ?1";

bool Matches(const SqliteStatement& select, int numberColumns, int columns, const Draw& draw) {
  int numbers = 0, bonus = 0;
  for (int c = 0; c < columns; ++c) {
    if (select.Type(c) == SQLITE_NULL) continue;
    const std::int64_t value = select.Int(c);
    if (c < numberColumns) {
      if (numbers >= draw.count || value != draw.numbers[static_cast<std::size_t>(numbers)])
        return false;
      ++numbers;
    } else {
      if (bonus >= draw.bonusCount || value != draw.bonus[static_cast<std::size_t>(bonus)])
        return false;
      ++bonus;
    }
  }
  return numbers == draw.count && bonus == draw.bonusCount;
}

}  // namespace

std::optional<std::string> ChangedRowsProblem(sqlite3* db, int version,
                                              std::span<const JournalRow> rows, std::int64_t first,
                                              std::int64_t count) {
  const std::string failed = "reading it back did not give the history written (";
  const std::string left = "); the store is left as it was.";
  // Each its own statement, so that SQLite reads the ends of the index, not every row.
  SqliteStatement counted(db, "SELECT count(*) FROM draws");
  SqliteStatement lowest(db, "SELECT min(idx) FROM draws");
  SqliteStatement highest(db, "SELECT max(idx) FROM draws");
  for (SqliteStatement* read : {&counted, &lowest, &highest})
    if (read->PrepareResult() != SQLITE_OK || read->Step() != SQLITE_ROW)
      return failed + sqlite3_errmsg(db) + left;
  if (counted.Int(0) != count || lowest.Int(0) != first || highest.Int(0) != first + count - 1)
    return failed + "the draws differ" + left;
  const bool firstVersion = version < StoreFormat::GameVersion;
  const int numberColumns = firstVersion ? DefaultDrawn : MaxDrawn;
  const int columns = firstVersion ? DefaultDrawn : MaxDrawn + MaxBonus;
  SqliteStatement select(db, firstVersion ? FirstVersionRow : GameVersionRow);
  if (select.PrepareResult() != SQLITE_OK) return failed + sqlite3_errmsg(db) + left;
  for (const JournalRow& row : rows) {
    select.Reset();
    select.Bind(1, row.index);
    const int rc = select.Step();
    const bool there = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed + sqlite3_errmsg(db) + left;
    if (there != row.after.has_value() ||
        (there && !Matches(select, numberColumns, columns, *row.after)))
      return failed + "the draws differ" + left;
  }
  return std::nullopt;
}

// Read back before a write counts: a trigger or another program's schema could
// have made of it something else, and the packed copy would not show it.
std::optional<std::string> ReadBackProblem(sqlite3* db, const std::string& path,
                                           const std::shared_ptr<const GameCalendar>& calendar,
                                           const std::vector<Draw>& written, int origin) {
  HistoryLoad stored = ReadStoredDraws(db, path, DrawSource::Rows, calendar);
  if (stored.history && stored.history->DrawArchive == written && stored.history->Origin == origin)
    return std::nullopt;
  return "reading it back did not give the history written (" +
         (stored.history ? std::string("the draws differ") : stored.error) +
         "); the store is left as it was.";
}
