#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/DrawHistory.h"

// The most draws a history may hold: the last calendar date is December 31, 2099.
inline constexpr int MaximumDrawCount = 16438;

struct HistoryLoad {
  std::optional<DrawHistory> history;  // empty when the text was rejected
  std::string error;  // names the file, the line, what is wrong and what was expected
};

// Parses a history in the CSV format "date,n1,n2,n3,n4,n5" (one draw a line in
// draw order, dates as YYYY-MM-DD). `sourceName` names the file in messages.
HistoryLoad ParseHistoryCsv(std::string_view text, std::string_view sourceName);

// Reads and parses a history file.
HistoryLoad LoadHistoryFile(const std::string& path);

// The history in the same CSV format, header line included.
std::string WriteHistoryCsv(const DrawHistory& history);

// YYYY-MM-DD of a draw index.
std::string IsoDateOfDraw(int index);
