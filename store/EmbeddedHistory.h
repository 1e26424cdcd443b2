#pragma once

#include <cstddef>
#include <string>

#include "history/DrawHistory.h"

// The CSV text of resources/history.csv, compiled into the program.
const char* EmbeddedHistoryCsv();

// The history the program carries, loaded once from the embedded CSV.
const DrawHistory& EmbeddedHistory();

// How many drawings the embedded CSV holds, counted without reading them.
std::size_t EmbeddedDrawCount();

// Whether a history is exactly the sample: Little Lotto from its first drawing,
// the embedded history's draws and no others. One real drawing mixed in, one
// more or one fewer, and its comments about which draws are the game's are wrong.
bool IsSampleHistory(const DrawHistory& history);

// The history as a CSV history file; the sample keeps the comment lines that
// say which of its draws are the game's.
std::string ExportHistoryCsv(const DrawHistory& history);
