#include "store/EmbeddedHistory.h"

#include <algorithm>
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

std::size_t EmbeddedDrawCount() {
  static const std::size_t count = [] {
    std::size_t lines = 0;
    std::string_view text = EmbeddedHistoryCsv();
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      const std::string_view line = text.substr(0, end);
      if (!line.empty() && !line.starts_with('#') && line != "\r") ++lines;
      text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines > 0 ? lines - 1 : 0;  // the header
  }();
  return count;
}

// Counted first: a history of another length is told apart without parsing the sample.
bool IsSampleHistory(const DrawHistory& history) {
  return history.Origin == 0 && history.DrawArchive.size() == EmbeddedDrawCount() &&
         IsLittleLotto(GameOf(history)) && history.DrawArchive == EmbeddedHistory().DrawArchive;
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
