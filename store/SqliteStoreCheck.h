#pragma once

#include <string>

#include "store/HistoryFile.h"

struct sqlite3;

// "The draw store PATH", the start of every message about a store.
std::string StoreName(const std::string& path);
// What a failed SQLite call means to the user, as a clause ("it is read-only").
std::string StoreFailureReason(int rc, sqlite3* db);
// The same as a sentence that names the store.
std::string DescribeStoreFailure(int rc, sqlite3* db, const std::string& path);

// The flags of a connection that only reads the store. A WAL store is read on
// a writable connection where one may be had: only that one removes SQLite's
// -wal and -shm files when it closes. Used only on a file that carries the
// Drawlens application id; the connection writes nothing itself.
int ReadingConnectionFlags(const std::string& path);

// Every draw of an open store: contiguous from index 0, each keeping the
// rules, MinimumDrawCount..MaximumDrawCount of them.
HistoryLoad ReadStoredDraws(sqlite3* db, const std::string& path);

// The checks of an existing store file, on read-only connections: a Drawlens
// store of a known version that passes SQLite's integrity check and holds a
// good history. The journal of an interrupted save is rolled back first, and
// only in a file that carries the Drawlens application id.
HistoryLoad CheckStoreFile(const std::string& path);
