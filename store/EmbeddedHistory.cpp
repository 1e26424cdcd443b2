#include "store/EmbeddedHistory.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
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

bool IsSampleHistory(const DrawHistory& history) {
  return history.Origin == 0 && IsLittleLotto(GameOf(history)) &&
         history.DrawArchive == EmbeddedHistory().DrawArchive;
}

std::string ExportHistoryCsv(const DrawHistory& history) {
  if (!IsSampleHistory(history)) return WriteHistoryCsv(history);
  std::string comments;
  std::string_view text = EmbeddedHistoryCsv();
  while (text.starts_with('#')) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    comments += text.substr(0, end);
    comments += '\n';
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return comments + WriteHistoryCsv(history);
}
