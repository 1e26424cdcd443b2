#pragma once

#include <QJsonObject>

#include "app/ReportJson.h"

// The reports behind the "Tools" popup: checking tickets, the randomness
// test of a window and the backtest of a strategy.
QJsonObject CheckReport(const ReportInput& input);
QJsonObject RandomnessReport(const ReportInput& input);
QJsonObject BacktestReport(const ReportInput& input);

// What their figures mean, for `drawlens report --help`.
const char* ToolReportsHelp();
