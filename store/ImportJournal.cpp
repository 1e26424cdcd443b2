#include "store/ImportJournal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <type_traits>

#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

namespace {

constexpr const char* JournalSchema =
    "CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, file TEXT "
    "NOT NULL, at TEXT NOT NULL, summary TEXT NOT NULL, state TEXT NOT NULL, target INTEGER) "
    "STRICT; CREATE TABLE IF NOT EXISTS journal_rows (entry INTEGER NOT NULL, idx INTEGER NOT "
    "NULL, before BLOB, after BLOB, PRIMARY KEY (entry, idx)) STRICT";

// A drawing as bytes: its count, its bonus count, its numbers, its bonus numbers.
std::vector<std::uint8_t> Encode(const Draw& draw) {
  std::vector<std::uint8_t> bytes{draw.count, draw.bonusCount};
  for (std::uint8_t n : draw.Numbers()) bytes.push_back(n);
  for (std::uint8_t b : draw.Bonus()) bytes.push_back(b);
  return bytes;
}

std::optional<Draw> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] > MaxDrawn || bytes[1] > MaxBonus ||
      bytes.size() != 2u + bytes[0] + bytes[1])
    return std::nullopt;
  Draw draw = EmptyDraw(bytes[0], bytes[1]);
  std::copy_n(bytes.begin() + 2, bytes[0], draw.numbers.begin());
  std::copy_n(bytes.begin() + 2 + bytes[0], bytes[1], draw.bonus.begin());
  return draw;
}

void BindDraw(SqliteStatement& statement, int parameter, const std::optional<Draw>& draw) {
  if (draw) statement.BindBlob(parameter, Encode(*draw));
}

std::optional<Draw> ColumnDraw(const SqliteStatement& statement, int column) {
  if (statement.Type(column) != SQLITE_BLOB) return std::nullopt;
  return Decode(statement.Blob(column));
}

std::string Count(int n, const char* what) {
  return std::to_string(n) + (n == 1 ? " drawing " : " drawings ") + what;
}

JournalEntry EntryOf(const SqliteStatement& select) {
  JournalEntry entry;
  entry.id = select.Int(0);
  entry.kind = select.Text(1);
  entry.file = select.Text(2);
  entry.at = select.Text(3);
  entry.summary = select.Text(4);
  entry.state = select.Text(5);
  if (select.Type(6) == SQLITE_INTEGER) entry.target = select.Int(6);
  return entry;
}

std::optional<JournalEntry> FirstEntry(sqlite3* db, const char* where) {
  if (!HasJournal(db)) return std::nullopt;
  const std::string sql =
      std::string("SELECT id, kind, file, at, summary, state, target FROM journal WHERE ") + where;
  SqliteStatement select(db, sql.c_str());
  if (select.PrepareResult() != SQLITE_OK || select.Step() != SQLITE_ROW) return std::nullopt;
  return EntryOf(select);
}

int Done(int rc) {
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

std::string UtcTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

bool HasJournal(sqlite3* db) {
  SqliteStatement select(
      db,
      "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('journal', "
      "'journal_rows')");
  return select.PrepareResult() == SQLITE_OK && select.Step() == SQLITE_ROW && select.Int(0) == 2;
}

int EnsureJournalTables(sqlite3* db) {
  int rc = SQLITE_OK;
  Exec(db, JournalSchema, rc);
  return rc;
}

std::vector<JournalRow> DiffOf(std::span<const Draw> before, int beforeOrigin,
                               std::span<const Draw> after, int afterOrigin) {
  const auto end = [](std::span<const Draw> archive, int origin) {
    return static_cast<std::int64_t>(origin) + static_cast<std::int64_t>(archive.size());
  };
  const auto at = [](std::span<const Draw> archive, int origin, std::int64_t index) -> const Draw& {
    return archive[static_cast<std::size_t>(index - origin)];
  };
  std::vector<JournalRow> rows;
  // Drawings only one of them has; where both have one, only those that differ.
  const std::int64_t bothFrom = std::max(beforeOrigin, afterOrigin);
  const std::int64_t bothTo = std::min(end(before, beforeOrigin), end(after, afterOrigin));
  const std::int64_t first = std::min(before.empty() ? afterOrigin : beforeOrigin,
                                      after.empty() ? beforeOrigin : afterOrigin);
  const std::int64_t last = std::max(end(before, beforeOrigin), end(after, afterOrigin));
  // An update leaves the long run both hold as it was: one comparison of its
  // bytes (a draw has no padding) passes over it without a look at each drawing.
  static_assert(std::has_unique_object_representations_v<Draw>);
  const bool runSame =
      bothFrom >= bothTo ||
      std::memcmp(&at(before, beforeOrigin, bothFrom), &at(after, afterOrigin, bothFrom),
                  static_cast<std::size_t>(bothTo - bothFrom) * sizeof(Draw)) == 0;
  for (std::int64_t index = first; index < last; ++index) {
    if (runSame && index == bothFrom && bothFrom < bothTo) {
      index = bothTo - 1;
      continue;
    }
    if (index >= bothFrom && index < bothTo) {
      // The long run both hold is compared in place, without a row for each drawing.
      const Draw& was = at(before, beforeOrigin, index);
      const Draw& is = at(after, afterOrigin, index);
      if (!(was == is)) rows.push_back({index, was, is});
      continue;
    }
    const bool inBefore = index >= beforeOrigin && index < end(before, beforeOrigin);
    const bool inAfter = index >= afterOrigin && index < end(after, afterOrigin);
    if (!inBefore && !inAfter) continue;
    rows.push_back({index, inBefore ? std::optional(at(before, beforeOrigin, index)) : std::nullopt,
                    inAfter ? std::optional(at(after, afterOrigin, index)) : std::nullopt});
  }
  return rows;
}

std::string ChangeSummary(std::span<const JournalRow> rows) {
  int added = 0, changed = 0, removed = 0;
  for (const JournalRow& row : rows) {
    if (!row.before)
      ++added;
    else if (!row.after)
      ++removed;
    else
      ++changed;
  }
  std::string text;
  auto add = [&text](int n, const char* what) {
    if (n == 0) return;
    text += (text.empty() ? "" : ", ") + Count(n, what);
  };
  add(added, "added");
  add(changed, "changed");
  add(removed, "removed");
  return text.empty() ? "nothing changed" : text;
}

std::vector<JournalRow> Reversed(std::span<const JournalRow> rows) {
  std::vector<JournalRow> reversed;
  reversed.reserve(rows.size());
  for (const JournalRow& row : rows) reversed.push_back({row.index, row.after, row.before});
  return reversed;
}

int DropRedo(sqlite3* db) {
  int rc = SQLITE_OK;
  Exec(db,
       "DELETE FROM journal_rows WHERE entry IN (SELECT id FROM journal WHERE state = 'undone'); "
       "UPDATE journal SET state = 'dropped' WHERE state = 'undone'",
       rc);
  return rc;
}

int RecordEntry(sqlite3* db, JournalEntry& entry, std::span<const JournalRow> rows) {
  const bool writes = entry.kind == "import" || entry.kind == "update";
  int rc = SQLITE_OK;
  if (writes && (rc = DropRedo(db)) != SQLITE_OK) return rc;
  {
    SqliteStatement insert(db,
                           "INSERT INTO journal (kind, file, at, summary, state, target) VALUES "
                           "(?1, ?2, ?3, ?4, ?5, ?6)");
    insert.BindText(1, entry.kind);
    insert.BindText(2, entry.file);
    insert.BindText(3, entry.at);
    insert.BindText(4, entry.summary);
    insert.BindText(5, entry.state);
    if (entry.target) insert.Bind(6, *entry.target);
    if ((rc = Done(insert.Step())) != SQLITE_OK) return rc;
  }
  entry.id = sqlite3_last_insert_rowid(db);
  SqliteStatement row(
      db, "INSERT INTO journal_rows (entry, idx, before, after) VALUES (?1, ?2, ?3, ?4)");
  for (const JournalRow& r : rows) {
    row.Reset();
    row.Bind(1, entry.id);
    row.Bind(2, r.index);
    BindDraw(row, 3, r.before);
    BindDraw(row, 4, r.after);
    if ((rc = Done(row.Step())) != SQLITE_OK) return rc;
  }
  if (!writes) return SQLITE_OK;
  // Everything older than the oldest import kept goes, undos and redos with it.
  const std::string prune =
      "DELETE FROM journal_rows WHERE entry < (SELECT id FROM journal WHERE kind IN ('import', "
      "'update') ORDER BY id DESC LIMIT 1 OFFSET " +
      std::to_string(JournalLimit - 1) +
      "); DELETE FROM journal WHERE id < (SELECT id FROM journal WHERE kind IN ('import', "
      "'update') ORDER BY id DESC LIMIT 1 OFFSET " +
      std::to_string(JournalLimit - 1) + ")";
  Exec(db, prune.c_str(), rc);
  return rc;
}

int SetEntryState(sqlite3* db, std::int64_t id, const std::string& state) {
  SqliteStatement update(db, "UPDATE journal SET state = ?1 WHERE id = ?2");
  update.BindText(1, state);
  update.Bind(2, id);
  return Done(update.Step());
}

std::vector<JournalEntry> ReadJournal(sqlite3* db) {
  std::vector<JournalEntry> entries;
  if (!HasJournal(db)) return entries;
  SqliteStatement select(
      db, "SELECT id, kind, file, at, summary, state, target FROM journal ORDER BY id");
  while (select.PrepareResult() == SQLITE_OK && select.Step() == SQLITE_ROW)
    entries.push_back(EntryOf(select));
  return entries;
}

std::vector<JournalRow> ReadJournalRows(sqlite3* db, std::int64_t id) {
  std::vector<JournalRow> rows;
  SqliteStatement select(
      db, "SELECT idx, before, after FROM journal_rows WHERE entry = ?1 ORDER BY idx");
  select.Bind(1, id);
  while (select.PrepareResult() == SQLITE_OK && select.Step() == SQLITE_ROW)
    rows.push_back({select.Int(0), ColumnDraw(select, 1), ColumnDraw(select, 2)});
  return rows;
}

std::optional<JournalEntry> NextToUndo(sqlite3* db) {
  return FirstEntry(db,
                    "kind IN ('import', 'update') AND state = 'written' ORDER BY id DESC LIMIT 1");
}

std::optional<JournalEntry> NextToRedo(sqlite3* db) {
  return FirstEntry(db, "kind IN ('import', 'update') AND state = 'undone' ORDER BY id LIMIT 1");
}

std::optional<AppliedRows> ApplyRows(std::span<const Draw> archive, int origin,
                                     std::span<const JournalRow> rows) {
  std::map<std::int64_t, Draw> changes;
  std::int64_t first = origin;
  std::int64_t end = origin + static_cast<std::int64_t>(archive.size());
  for (const JournalRow& row : rows) {
    const std::int64_t i = row.index - origin;
    const bool inside = i >= 0 && i < static_cast<std::int64_t>(archive.size());
    const std::optional<Draw> now =
        inside ? std::optional<Draw>(archive[static_cast<std::size_t>(i)]) : std::nullopt;
    if (now != row.before) return std::nullopt;
  }
  // The new extent: the old one, widened by added drawings and narrowed by removed ones.
  for (const JournalRow& row : rows)
    if (row.after) {
      first = std::min(first, row.index);
      end = std::max(end, row.index + 1);
    }
  for (std::int64_t index = first; index < end; ++index) {
    const std::int64_t i = index - origin;
    if (i >= 0 && i < static_cast<std::int64_t>(archive.size()))
      changes[index] = archive[static_cast<std::size_t>(i)];
  }
  for (const JournalRow& row : rows) {
    if (row.after)
      changes[row.index] = *row.after;
    else
      changes.erase(row.index);
  }
  AppliedRows applied;
  if (changes.empty()) return std::nullopt;
  applied.origin = static_cast<int>(changes.begin()->first);
  std::int64_t expected = applied.origin;
  for (const auto& [index, draw] : changes) {
    if (index != expected++) return std::nullopt;
    applied.archive.push_back(draw);
  }
  return applied;
}
