#pragma once

#include "history/DrawHistory.h"

// The CSV text of resources/history.csv, compiled into the program.
const char* EmbeddedHistoryCsv();

// The history the program carries, loaded once from the embedded CSV.
const DrawHistory& EmbeddedHistory();
