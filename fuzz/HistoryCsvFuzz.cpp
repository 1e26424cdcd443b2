// The results-file reader on any bytes, as import and --history read a file:
// rows that keep every rule, or problems that name the line; a history made of
// them that keeps every rule, or a message; and the same of the reader of
// Drawlens's own format. Never a crash, a hang or a sanitizer report. A history
// is written out and read back as the same draws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "history/DrawHistory.h"
#include "store/HistoryFile.h"
#include "store/ResultsReader.h"
#include "store/StoreRules.h"

namespace {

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
  if (read.Ok() != read.problems.empty() || read.problems.size() > KeptProblems) __builtin_trap();
  int previous = -1;
  for (const ResultsRow& row : read.rows) {
    if (row.index <= previous || row.index >= MaximumDrawCount || !IsValidDraw(row.draw))
      __builtin_trap();
    previous = row.index;
  }
  CheckHistory(HistoryFromResults(read, "fuzz.csv"));
  CheckHistory(ParseHistoryCsv(text, "fuzz.csv"));
  return 0;
}
