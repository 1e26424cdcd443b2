#pragma once

#include <string>

#include "history/DrawHistory.h"

// The CSV text of resources/history.csv, compiled into the program.
const char* EmbeddedHistoryCsv();

// The history the program carries, loaded once from the embedded CSV.
const DrawHistory& EmbeddedHistory();

// Whether a history still holds the sample: most of the embedded history's
// generated draws at their places. Real results share only the game's nine.
bool IsSampleHistory(const DrawHistory& history);

// The history as a CSV history file; the sample keeps the comment lines that
// say which of its draws are the game's.
std::string ExportHistoryCsv(const DrawHistory& history);
