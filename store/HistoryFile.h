#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "history/DrawHistory.h"
#include "history/GameCalendar.h"
#include "store/ResultsDate.h"
#include "store/ResultsReader.h"

struct HistoryLoad {
  std::optional<DrawHistory> history;  // empty when the text was rejected
  std::string error;  // names the file, the line, what is wrong and what was expected
};

// Parses a history of the game of `calendar` (the default game when null) in
// the CSV format of its header, "date,n1,n2,n3,n4,n5" for the default game:
// the date (YYYY-MM-DD), a "drawing" column of the drawing's name for a game
// drawn more than once a day, n1..nk and b1, b2 for its bonus numbers. One
// drawing a line, consecutive drawings of the schedule from any first one.
// `sourceName` names the file in messages.
HistoryLoad ParseHistoryCsv(std::string_view text, std::string_view sourceName,
                            const std::shared_ptr<const GameCalendar>& calendar = nullptr);

// Reads a results file of any shape ReadResults knows as a whole history: its
// drawings, from its first on without a gap. The error lists the first ten problems.
HistoryLoad LoadHistoryFile(const std::string& path,
                            const std::shared_ptr<const GameCalendar>& calendar = nullptr);
// The same for a results file already read, whose rows are drawings of `calendar`.
HistoryLoad HistoryFromResults(const ResultsRead& read, std::string_view sourceName,
                               const std::shared_ptr<const GameCalendar>& calendar = nullptr);

// Whether the file is a history in Drawlens's own format, which saving draws rewrites
// as it is; a file of another shape is only read, so that nothing of it is lost.
bool IsDrawlensHistoryFile(const std::string& path,
                           const std::shared_ptr<const GameCalendar>& calendar = nullptr);

// The history in the same CSV format, header line included.
std::string WriteHistoryCsv(const DrawHistory& history);

// The header line of a game's history file.
std::string HistoryHeaderOf(const Game& game);
// A drawing as the history file and messages name it: "YYYY-MM-DD", and the
// name of the drawing after it on a day of several ("2016-01-01 Evening").
std::string IsoDrawingText(const GameCalendar& calendar, int index);
