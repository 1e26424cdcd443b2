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

// The store's tables. Version 1, which the default game's history from its
// first drawing still gets, so that every Drawlens reads it:
//   draws (idx INTEGER PRIMARY KEY CHECK (idx BETWEEN 0 AND 16437),
//          n1..n5 INTEGER NOT NULL CHECK (nK BETWEEN 1 AND 30),
//          CHECK (n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5)) STRICT
// Version 2, every other history: the game's definition, and its draws by the
// calendar index of the game's schedule, from the history's first drawing on
// (its Origin, the smallest idx) without a gap:
//   game (id TEXT, name TEXT, k INTEGER CHECK (k BETWEEN 3 AND 7),
//         n INTEGER CHECK (n BETWEEN 8 AND 70), bonus_count INTEGER CHECK (0..2),
//         bonus_pool INTEGER CHECK (0..50; 0 = one more from the main pool),
//         first_date TEXT 'YYYY-MM-DD', first_drawing INTEGER (0 = the day's first),
//         skip_christmas INTEGER, christmas_until INTEGER (0 = every year),
//         skip_new_year INTEGER) STRICT, one row
//   game_periods (period INTEGER PRIMARY KEY (0, 1, ... in date order),
//                 from_date TEXT, days INTEGER CHECK (days BETWEEN 1 AND 127)) STRICT
//                 (bit w for weekday w, 0 = Sunday)
//   game_drawings (period INTEGER, position INTEGER, name TEXT,
//                  PRIMARY KEY (period, position)) STRICT
//   game_skipped (date TEXT) STRICT, in the game's order
//   draws (idx INTEGER PRIMARY KEY CHECK (idx BETWEEN 0 AND calendar's drawings - 1),
//          n1..nk INTEGER NOT NULL CHECK (nK BETWEEN 1 AND N),
//          n(k+1)..n7 INTEGER CHECK (nK IS NULL),
//          b1..bb INTEGER NOT NULL CHECK (bK BETWEEN 1 AND the bonus pool's highest),
//          the other bK INTEGER CHECK (bK IS NULL),
//          CHECK (n1 < n2 AND ... AND n(k-1) < nk),
//          CHECK (b1 NOT IN (n1, ..., nk)) for a bonus from the main pool,
//          CHECK (b1 <> b2) for two bonus numbers) STRICT
// Version 1: draws_packed (draws BLOB) with its three triggers (PackedDraws.h);
// version 2: draws_packed_blocks (block INTEGER PRIMARY KEY, draws BLOB) with
// its three (PackedDrawBlocks.h); k + b bytes a draw. Both: imports (file TEXT, at TEXT).
// Version 2 also gets, with its first import, the journal (ImportJournal.h):
//   journal (id INTEGER PRIMARY KEY, kind TEXT, file TEXT, at TEXT (UTC),
//            summary TEXT, state TEXT, target INTEGER) STRICT
//   journal_rows (entry INTEGER, idx INTEGER, before BLOB, after BLOB,
//                 PRIMARY KEY (entry, idx)) STRICT, a drawing as its count,
//                 bonus count, numbers and bonus numbers, NULL for none.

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
