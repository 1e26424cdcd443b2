#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "history/GameCalendar.h"
#include "store/HistoryFile.h"

struct sqlite3;

// "The draw store PATH", the start of every message about a store.
std::string StoreName(const std::string& path);
// The clause for a store that another program's connection holds locked.
inline constexpr std::string_view LockedByAnotherProgram =
    "it is locked by another program; try again when that program has finished";
// What a failed SQLite call means to the user, as a clause ("it is read-only").
std::string StoreFailureReason(int rc, sqlite3* db);
// SQLite's own text for the code `rc`: the connection's message while it is about
// that code (after a later call it says "not an error"), else the code's.
std::string SqliteText(int rc, sqlite3* db);
// The same as a sentence that names the store.
std::string DescribeStoreFailure(int rc, sqlite3* db, const std::string& path);

// The flags of a connection that only reads the store. A WAL store is read on
// a writable connection where one may be had: only that one removes SQLite's
// -wal and -shm files when it closes. Used only on a file that carries the
// Drawlens application id; the connection writes nothing itself.
int ReadingConnectionFlags(const std::string& path);

enum class DrawSource {
  CopyWhenCurrent,  // the packed copy when it belongs to the rows, else the rows
  Rows,             // the rows, the store's draws themselves
};

// PRAGMA user_version of an open store, or nothing when it cannot be read.
std::optional<std::int64_t> StoreVersion(sqlite3* db);

// Every draw of an open store: contiguous from its first calendar index (0 in a
// store of the first version), each keeping its game's rules, from
// MinimumDrawCount up to the end of its calendar. A copy that breaks any of
// this is passed over for the rows, which name what is wrong. A store whose
// game's rules differ from those of `expected`'s game is refused, naming the
// rule; the history is on `expected` (the default game's calendar when null).
// `fromCopy`, when given, says whether the draws came from the packed copy.
HistoryLoad ReadStoredDraws(sqlite3* db, const std::string& path, DrawSource source,
                            const std::shared_ptr<const GameCalendar>& expected = nullptr,
                            bool* fromCopy = nullptr);

// SQLite's full integrity check of an open store, which reads every page of the
// file: nothing when it passes, else what is wrong as a clause ("it is damaged:
// it fails SQLite's integrity check (...)").
std::optional<std::string> IntegrityProblem(sqlite3* db);

// The checks of an existing store file on every start, on read-only
// connections: a Drawlens store of a known version whose every draw reads and
// keeps the rules. The journal of an interrupted save is rolled back first, and
// only in a file that carries the Drawlens application id; a store of a game
// whose rules differ from `expected`'s is refused. SQLite's full
// integrity check is left to the first write (IntegrityProblem).
HistoryLoad CheckStoreFile(const std::string& path, const Game& expected = LittleLotto());

// The same checks, with the connection they ran on kept open when they pass (and
// its open flags), so that opening a store connects once. With `forWriting` (for a
// store the user may write) a file of ours without a journal to roll back is
// checked on a writable connection; any other is checked as above.
struct CheckedStore {
  HistoryLoad load;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db;
  int flags = 0;
  bool fromCopy = false;  // the draws came from the packed copy, which is there
};
CheckedStore OpenCheckedStore(const std::string& path, const Game& expected, bool forWriting);
