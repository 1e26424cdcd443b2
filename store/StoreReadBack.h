#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "history/DrawHistory.h"
#include "store/ImportJournal.h"

struct sqlite3;

// Reads back, inside the write's transaction, only the drawings a write changed:
// each row's drawing is there as written (or gone when removed), and the table
// holds `count` draws from calendar index `first` on without a gap. The first
// version's table has five numbers a draw. What differs, or nothing.
std::optional<std::string> ChangedRowsProblem(sqlite3* db, int version,
                                              std::span<const JournalRow> rows, std::int64_t first,
                                              std::int64_t count);

// Reads back every draw of the store: a trigger or another program's schema could
// have made of a write something else, and the packed copy would not show it.
std::optional<std::string> ReadBackProblem(sqlite3* db, const std::string& path,
                                           const std::shared_ptr<const GameCalendar>& calendar,
                                           const std::vector<Draw>& written, int origin);
