#include "store/JournalWrites.h"

#include <sqlite3.h>

#include <filesystem>

#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"
#include "store/StoreTables.h"

namespace {

// The last import's results file and time. Stores made before it have no such
// table, so it is made by the first write that keeps a note.
constexpr const char* ImportsTable =
    "CREATE TABLE IF NOT EXISTS imports (file TEXT NOT NULL, at TEXT NOT NULL) STRICT";

}  // namespace

bool WriteNote(sqlite3* db, const std::optional<ImportNote>& note, int& rc) {
  rc = sqlite3_exec(db, ImportsTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "DELETE FROM imports", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK || !note) return rc == SQLITE_OK;
  SqliteStatement insert(db, "INSERT INTO imports (file, at) VALUES (?1, ?2)");
  insert.BindText(1, note->file);
  insert.BindText(2, note->when);
  rc = insert.Step();
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return rc == SQLITE_OK;
}

// Writes the changed drawings alone: each added or changed one, and the removal of each removed.
bool WriteRows(sqlite3* db, const Game& game, const std::vector<JournalRow>& rows, int& rc) {
  SqliteStatement remove(db, "DELETE FROM draws WHERE idx = ?1");
  for (const JournalRow& row : rows) {
    if (row.after) {
      rc = InsertDraws(db, game, {&*row.after, 1}, row.index);
      if (rc != SQLITE_DONE) return false;
      continue;
    }
    remove.Reset();
    remove.Bind(1, row.index);
    if ((rc = remove.Step()) != SQLITE_DONE) return false;
  }
  rc = SQLITE_OK;
  return true;
}

// The journal's entry of the write, in its transaction; an undo or redo also
// marks the entry it takes back or puts back.
bool WriteJournal(sqlite3* db, const std::vector<JournalRow>& rows,
                  const std::optional<ImportNote>* note, const JournalStep* step, int& rc) {
  if ((rc = EnsureJournalTables(db)) != SQLITE_OK) return false;
  JournalEntry entry;
  entry.at = UtcTimeText();
  entry.summary = ChangeSummary(rows);
  entry.state = "done";
  if (step != nullptr) {
    entry.kind = step->redo ? "redo" : "undo";
    entry.file = step->entry->file;
    entry.target = step->entry->id;
  } else {
    entry.kind = (*note)->kind;
    entry.file = (*note)->file;
    if (entry.kind != "undo") entry.state = "written";
  }
  if ((rc = RecordEntry(db, entry, rows)) != SQLITE_OK) return false;
  if (step == nullptr) return true;
  if ((rc = SetEntryState(db, step->entry->id, step->redo ? "written" : "undone")) != SQLITE_OK)
    return false;
  // The note of the last import follows the journal: the newest import still written.
  const std::optional<JournalEntry> newest = NextToUndo(db);
  return WriteNote(db,
                   newest ? std::optional<ImportNote>(ImportNote{newest->file, newest->at + " UTC"})
                          : std::nullopt,
                   rc);
}

std::string EntryName(const JournalEntry& entry) {
  const std::string name = std::filesystem::path(entry.file).filename().string();
  return entry.kind + " from " + (name.empty() ? entry.file : name) + " of " +
         entry.at.substr(0, 16) + " UTC";
}
