#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/Game.h"
#include "store/DrawStore.h"
#include "store/ImportJournal.h"

struct sqlite3;

// The note of the last import (or none), replacing the one before; true when written.
bool WriteNote(sqlite3* db, const std::optional<ImportNote>& note, int& rc);
// Writes the changed drawings alone: each added or changed one, and the removal of each removed.
bool WriteRows(sqlite3* db, const Game& game, const std::vector<JournalRow>& rows, int& rc);
// The journal's entry of a write of `rows`, an import's (`note`) or an undo's or
// redo's (`step`), in the write's transaction; an undo or redo also marks the
// entry it takes back or puts back, and the note of the last import follows.
bool WriteJournal(sqlite3* db, const std::vector<JournalRow>& rows,
                  const std::optional<ImportNote>* note, const JournalStep* step, int& rc);
// "update from lucky.csv of 2027-01-02 14:05 UTC".
std::string EntryName(const JournalEntry& entry);
