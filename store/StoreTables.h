#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "history/DrawHistory.h"
#include "history/Game.h"

struct sqlite3;

// The tables of a store. One of version 1 holds the default game's draws from
// its first drawing. One of version 2 records its game's whole definition in
// tables of their own, and its draws in a table whose checks are made from the
// game's rules (k numbers of 1..N, the bonus numbers of their pool, the
// calendar indexes of its schedule).

// The default game's history from its first drawing keeps version 1, which
// every Drawlens reads; any other needs its game and first drawing recorded.
int StoreVersionFor(const DrawHistory& history);

// Makes the tables of a store of `history`'s version (draws, and the game's
// for version 2, with the game recorded) in the caller's transaction; SQLITE_OK
// or the error. The draws themselves are left to InsertDraws. A `version` other
// than 0 is made instead (a store moving to the version with the journal).
int CreateStoreTables(sqlite3* db, const DrawHistory& history, int version = 0);

// Writes `draws` of `game` at calendar indexes `firstIndex` on, replacing any
// draw there. Returns SQLITE_DONE, or the code of the first insert that failed.
int InsertDraws(sqlite3* db, const Game& game, std::span<const Draw> draws,
                std::int64_t firstIndex);

struct StoredGame {
  std::optional<Game> game;
  int rc = 0;         // SQLITE_OK, or why the store could not be read
  std::string error;  // what is wrong with the record, as a clause, when rc is SQLITE_OK
};

// The game a store of version 2 records.
StoredGame ReadStoredGame(sqlite3* db);

// Replaces the first version's table of draws, its packed copy and their
// triggers with the tables of version 2, in the caller's transaction; the draws
// are left to be written. False with `rc` set when it failed.
bool MoveToGameVersion(sqlite3* db, const DrawHistory& history, int& rc);
