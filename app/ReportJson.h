#pragma once

#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

#include "analysis/Backtest.h"
#include "analysis/RandomSet.h"
#include "analysis/TicketFilter.h"
#include "analysis/Wheel.h"
#include "history/DrawHistory.h"
#include "history/Ticket.h"
#include "store/ImportJournal.h"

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
  std::vector<Draw> tickets;  // ascending, each the game's k different numbers of 1..N
  // The tickets as given, read into `tickets` for the history's game.
  std::vector<std::string> ticketTexts;
  std::vector<std::string> bonusTexts;
  Strategy strategy = Strategy::Hot;
  int seed = 0;
  std::optional<double> holdout;      // the fraction of drawings a backtest holds out
  std::string test;                   // the randomness test asked for: a name or "all"
  std::vector<JournalEntry> journal;  // of the store the history is read from, oldest first
  std::vector<Ticket> keptTickets;    // of the store the history is read from, by id
  WheelRequest wheel;  // report wheel; a guarantee of 0/0 stands for "full" until the game is known
  TicketFilter filter;  // report filter
  int limit = 100;      // report filter: the most passing sets listed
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

// "YYYY-MM-DD" of archive draw `index` of the history, by its calendar.
std::string IsoDateOfArchiveDraw(const DrawHistory& history, int index);
// The padded date of archive draw `index` of the history, then how many draws up to it.
std::string ChartEndTextOf(const DrawHistory& history, int index);
