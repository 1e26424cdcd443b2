#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/Draw.h"

struct sqlite3;

// The store's journal of the imports, updates and undos that wrote it: one
// entry each, with the drawings it replaced, added or removed, written in the
// transaction of the change itself.
struct JournalEntry {
  std::int64_t id = 0;
  std::string kind;     // "import", "update", "undo" or "redo"
  std::string file;     // the results file, or the copy an undo put back
  std::string at;       // "YYYY-MM-DD HH:MM:SS", UTC
  std::string summary;  // "3 drawings added, 1 changed"
  // An import or update: "written", "undone" (an undo took it back and a redo
  // may put it back) or "dropped" (undone, and something else wrote since);
  // an undo or redo: "done".
  std::string state;
  std::optional<std::int64_t> target;  // the entry an undo or redo took back or put back
};

// One drawing an entry changed, by calendar index: none before means it added
// it, none after that it removed it.
struct JournalRow {
  std::int64_t index = 0;
  std::optional<Draw> before;
  std::optional<Draw> after;
};

// "YYYY-MM-DD HH:MM:SS" of now, UTC: the journal's times never depend on a time zone.
std::string UtcTimeText();

// How many imports and updates the journal keeps; older ones are dropped.
inline constexpr int JournalLimit = 20;

// Whether the store has the journal's tables.
bool HasJournal(sqlite3* db);
// Makes the journal's tables when they are missing; SQLITE_OK or the error.
int EnsureJournalTables(sqlite3* db);

// The drawings that differ between two histories given by calendar index of their first draw.
std::vector<JournalRow> DiffOf(std::span<const Draw> before, int beforeOrigin,
                               std::span<const Draw> after, int afterOrigin);
// "3 drawings added, 1 changed, 2 removed", or "nothing changed".
std::string ChangeSummary(std::span<const JournalRow> rows);
// The same rows seen backwards: what taking them back does.
std::vector<JournalRow> Reversed(std::span<const JournalRow> rows);

// Appends `entry` (its id is set) with its rows; an import or update first
// drops what a redo could put back, and afterwards the imports beyond the
// limit. SQLITE_OK or the error.
int RecordEntry(sqlite3* db, JournalEntry& entry, std::span<const JournalRow> rows);
int SetEntryState(sqlite3* db, std::int64_t id, const std::string& state);
// Every entry, oldest first.
std::vector<JournalEntry> ReadJournal(sqlite3* db);
std::vector<JournalRow> ReadJournalRows(sqlite3* db, std::int64_t id);
// The newest import or update still written, or the one an undo took back most recently.
std::optional<JournalEntry> NextToUndo(sqlite3* db);
std::optional<JournalEntry> NextToRedo(sqlite3* db);
// Marks the entries a redo could put back as dropped: another write came after them.
int DropRedo(sqlite3* db);

// Applies `rows` (their `after`) to the history of `archive` from calendar index
// `origin`: the new history, or nothing when the history at those drawings is
// not what the rows' `before` says or the result has a gap.
struct AppliedRows {
  std::vector<Draw> archive;
  int origin = 0;
};
std::optional<AppliedRows> ApplyRows(std::span<const Draw> archive, int origin,
                                     std::span<const JournalRow> rows);
