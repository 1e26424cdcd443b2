/*
 * Without a path the embedded history comes back and no error is set; with one, the loader's
 * history and error are both passed on.
 */
#include "shell/HistorySource.h"

#include "history/EmbeddedHistory.h"
#include "history/HistoryFile.h"

// Placeholder: the embedded history, or a CSV history file.
OpenedHistory OpenHistory(const std::optional<std::string>& historyPath, HistoryUse) {
  OpenedHistory opened;
  if (!historyPath) {
    opened.history = EmbeddedHistory();
    return opened;
  }
  HistoryLoad load = LoadHistoryFile(*historyPath);
  opened.history = std::move(load.history);
  opened.error = std::move(load.error);
  return opened;
}
