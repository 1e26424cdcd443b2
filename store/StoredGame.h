#pragma once

#include <optional>
#include <string>

#include "history/Game.h"

struct sqlite3;

// What a store of version 2 records of its game: its whole definition in
// tables of their own, and its draws in a table whose checks are made from
// the game's rules (k numbers of 1..N, the bonus numbers of their pool, the
// calendar indexes of its schedule).

// The statement that makes the table of the game's draws, for a calendar of
// `drawings` drawings.
std::string DrawsTableSql(const Game& game, int drawings);

// The statement that writes or replaces one draw of the game: ?1 its calendar
// index, then its numbers and its bonus numbers.
std::string InsertDrawSql(const Game& game);

// Makes the game's tables and the table of its draws and records the game, in
// the caller's transaction; SQLITE_OK or the error.
int WriteGameTables(sqlite3* db, const Game& game, int drawings);

struct StoredGame {
  std::optional<Game> game;
  int rc = 0;         // SQLITE_OK, or why the store could not be read
  std::string error;  // what is wrong with the record, as a clause, when rc is SQLITE_OK
};

// The game a store of version 2 records.
StoredGame ReadStoredGame(sqlite3* db);
