// The results-file reader on any bytes, as import and --history read a file,
// for the default game and for one drawn twice a day with a bonus: rows that
// keep every rule of the game, or problems that name the line; a history made of
// them that keeps every rule, or a message; and the same of the reader of
// Drawlens's own format. Never a crash, a hang or a sanitizer report. A history
// is written out and read back as the same draws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "history/DrawHistory.h"
#include "history/Game.h"
#include "history/GameCalendar.h"
#include "store/HistoryFile.h"
#include "store/ResultsReader.h"
#include "store/StoreRules.h"

namespace {

const GameCalendar& TwiceDailyCalendar() {
  static const std::shared_ptr<const GameCalendar> calendar = [] {
    Game game;
    game.id = "twice-daily";
    game.name = "Twice Daily";
    game.numbers = 6;
    game.of = 45;
    game.bonusNumbers = 1;
    game.bonusOf = 10;
    game.periods = {SchedulePeriod{{2016, 1, 1}, EveryDay, {"Midday", "Evening"}}};
    game.first = {2016, 1, 1};
    game.skipped.christmas = true;
    return CalendarFor(game);
  }();
  return *calendar;
}

void CheckRows(const ResultsRead& read, const GameCalendar& calendar) {
  if (read.Ok() != read.problems.empty() || read.problems.size() > KeptProblems) __builtin_trap();
  int previous = -1;
  for (const ResultsRow& row : read.rows) {
    if (row.index <= previous || row.index >= calendar.Count() ||
        !IsValidGameDraw(calendar.Rules(), row.draw))
      __builtin_trap();
    previous = row.index;
  }
}

void CheckHistory(const HistoryLoad& load) {
  if (!load.history) {
    if (load.error.empty()) __builtin_trap();
    return;
  }
  if (CheckArchive(load.history->DrawArchive) || CheckInvariant(*load.history)) __builtin_trap();
  const HistoryLoad again = ParseHistoryCsv(WriteHistoryCsv(*load.history), "again.csv");
  if (!again.history || again.history->DrawArchive != load.history->DrawArchive) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const ResultsRead read = ReadResults(text, "fuzz.csv");
  CheckRows(read, *LittleLottoCalendar());
  for (const ResultsRow& row : read.rows)
    if (row.index >= MaximumDrawCount || !IsValidDraw(row.draw)) __builtin_trap();
  CheckRows(ReadResults(text, "fuzz.csv", TwiceDailyCalendar()), TwiceDailyCalendar());
  CheckHistory(HistoryFromResults(read, "fuzz.csv"));
  CheckHistory(ParseHistoryCsv(text, "fuzz.csv"));
  return 0;
}
