#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/DrawHistory.h"
#include "store/ResultsDate.h"
#include "store/ResultsReader.h"

struct HistoryLoad {
  std::optional<DrawHistory> history;  // empty when the text was rejected
  std::string error;  // names the file, the line, what is wrong and what was expected
};

// Parses a history in the CSV format "date,n1,n2,n3,n4,n5" (one draw a line in
// draw order, dates as YYYY-MM-DD). `sourceName` names the file in messages.
HistoryLoad ParseHistoryCsv(std::string_view text, std::string_view sourceName);

// Reads a results file of any shape ReadResults knows as a whole history: every
// drawing from the first, 1994-10-28, on. The error lists the first ten problems.
HistoryLoad LoadHistoryFile(const std::string& path);
// The same for a results file already read.
HistoryLoad HistoryFromResults(const ResultsRead& read, std::string_view sourceName);

// Whether the file is a history in Drawlens's own format, which saving draws rewrites
// as it is; a file of another shape is only read, so that nothing of it is lost.
bool IsDrawlensHistoryFile(const std::string& path);

// The history in the same CSV format, header line included.
std::string WriteHistoryCsv(const DrawHistory& history);
