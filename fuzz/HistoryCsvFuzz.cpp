// The results-file reader on any bytes: a history that keeps every rule, or a
// message; never a crash, a hang or a sanitizer report. A history it gives is
// written out and read back as the same draws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "history/DrawHistory.h"
#include "store/HistoryFile.h"
#include "store/StoreRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const HistoryLoad load = ParseHistoryCsv(text, "fuzz.csv");
  if (!load.history) {
    if (!load.error.starts_with("fuzz.csv:")) __builtin_trap();
    return 0;
  }
  if (CheckArchive(load.history->DrawArchive) || CheckInvariant(*load.history)) __builtin_trap();
  const HistoryLoad again = ParseHistoryCsv(WriteHistoryCsv(*load.history), "again.csv");
  if (!again.history || again.history->DrawArchive != load.history->DrawArchive) __builtin_trap();
  return 0;
}
