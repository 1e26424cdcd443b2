#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

// What every connection of the SQLite store that writes needs: its settings,
// and what the file and its folder allow.

// Runs `sql`; false with the code in `rc` when it fails.
bool Exec(sqlite3* db, const char* sql, int& rc);

// Why draws cannot be saved to the store at `path`, with what to do about it;
// nothing when they can.
std::optional<std::string> ReadOnlyReason(const std::string& path);

// The busy timeout, the journal and the syncing of a connection that writes;
// what failed as a sentence that names the store, or nothing.
std::optional<std::string> WriteConnectionSettings(sqlite3* db, const std::string& path);

// A consistent copy of the database of `db` as the new file `copyPath`, never
// through a link; why it could not be made, as a sentence, with nothing left behind.
std::optional<std::string> CopyDatabase(sqlite3* db, const std::string& copyPath);

// PRAGMA data_version: it changes when another connection commits.
std::optional<std::int64_t> DataVersion(sqlite3* db);
