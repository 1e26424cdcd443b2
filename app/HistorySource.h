#pragma once

#include <memory>
#include <optional>
#include <string>

#include "history/DrawHistory.h"
#include "store/DrawStore.h"

enum class HistoryUse {
  ReadOnly,  // report, export, render without --history: never writes anything
  Save,      // the program, render with --history: saved draws go to the store
};

struct OpenedHistory {
  std::optional<DrawHistory> history;  // empty when it could not be opened
  std::unique_ptr<DrawStore> store;    // null when saving is not possible
  // What is wrong and where the file is. Empty with a history, except for Save
  // on a CSV file not in Drawlens's own format, which is only read: then it
  // says why nothing is saved.
  std::string error;
  // "sample" while the history is the embedded one, else the results file and time
  // of the last import, or the file the history is read from.
  std::string source;
  // For Save: who else holds the store's lock ("it is in use by ..."); empty when
  // this program holds it. Its first save then tries again.
  std::string inUse;
  // Without a history: a history file was read but what it holds was refused.
  bool contentsRefused = false;
};

// The history given by --history (a Drawlens store or a CSV history file), or
// without one the user's own store, made from the embedded history on first use.
// For Save the store comes with its lock (GuardedDrawStore), taken at once when
// it is free; a store that can only be read is opened, and saves say why not.
// Without --history, `game` chooses the store; a game other than the default
// one has none until its first import.
OpenedHistory OpenHistory(const std::optional<std::string>& historyPath, HistoryUse use,
                          const Game& game = LittleLotto());
