#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

#include "analysis/Backtest.h"
#include "analysis/RandomSet.h"
#include "history/DrawHistory.h"

// What one analysis of `drawlens report` (and of a view's copied figures)
// reads: the history and the options, already checked against their ranges.
struct ReportInput {
  const DrawHistory* history = nullptr;
  std::string source;  // "sample", or where the history comes from
  int number = 0;
  int window = 0;
  int index = 0;
  int to = 0;
  int from = 0;
  TimeOfDay clock;
  std::vector<Draw> tickets;  // ascending, each five different numbers 1..30
  Strategy strategy = Strategy::Hot;
  int seed = 0;
};

// One JSON object per analysis, keyed by the names the analyses use: what
// `drawlens report` prints and what "Copy Figures" turns into a table.
QJsonObject HistoryReport(const ReportInput& input);
QJsonObject DateReport(const ReportInput& input);
QJsonObject FrequencyReport(const ReportInput& input);
QJsonObject ArchiveFrequencyReport(const ReportInput& input);
QJsonObject RegressionReport(const ReportInput& input);
QJsonObject ConjunctionReport(const ReportInput& input);
QJsonObject OverdueReport(const ReportInput& input);
QJsonObject SkipsReport(const ReportInput& input);
QJsonObject TrendReport(const ReportInput& input);
QJsonObject RandomReport(const ReportInput& input);
