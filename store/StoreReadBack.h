#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "store/ImportJournal.h"

struct sqlite3;

// Reads back, inside the write's transaction, only the drawings a write changed:
// each row's drawing is there as written (or gone when removed), and the table
// holds `count` draws from calendar index `first` on without a gap. The first
// version's table has five numbers a draw. What differs, or nothing.
std::optional<std::string> ChangedRowsProblem(sqlite3* db, int version,
                                              std::span<const JournalRow> rows, std::int64_t first,
                                              std::int64_t count);
