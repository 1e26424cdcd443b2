#include "store/EmbeddedHistory.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "store/HistoryFile.h"

const DrawHistory& EmbeddedHistory() {
  static const DrawHistory history = [] {
    HistoryLoad load = ParseHistoryCsv(EmbeddedHistoryCsv(), "resources/history.csv (embedded)");
    if (!load.history) {
      // The build embeds a checked file, so this is a broken build, not a user error.
      std::fprintf(stderr, "drawlens: the embedded history is invalid: %s\n", load.error.c_str());
      std::abort();
    }
    return std::move(*load.history);
  }();
  return history;
}
