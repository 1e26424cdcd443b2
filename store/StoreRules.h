#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"

// The rules every stored draw and history keeps, checked before anything is
// written, and the messages of a save that breaks them. A single draw keeps
// the DrawRule of history/Draw.h.

// The draw of five numbers as read from a store, when they keep the rules.
std::optional<Draw> DrawFromNumbers(const std::array<std::int64_t, 5>& numbers);
// A whole archive: MinimumDrawCount..MaximumDrawCount valid draws; the message says what is wrong.
std::optional<std::string> CheckArchive(const std::vector<Draw>& archive);

// Where draws are saved, as the messages name it.
enum class SaveTarget {
  HistoryFile,  // "the history": a CSV history file
  Store,        // "the store": a Drawlens draw store
};

// "The draw could not be saved to PATH: ", the start of every message of a failed SaveDraw.
std::string SaveDrawFailed(const std::string& path);
// "The history could not be written to PATH: ", the same for a failed ReplaceAll.
std::string ReplaceAllFailed(const std::string& path);

// Why a save is refused when the file or store no longer holds the history read from it.
std::string ChangedSinceRead();

// A draw to save must keep the DrawRule; the message says it does not.
std::optional<std::string> CheckDrawToSave(const Draw& draw);
// A saved draw goes to an existing draw of the `drawCount` in `target` or to the
// one after the last, while there is room for it; the message says what is wrong.
std::optional<std::string> CheckSaveIndex(std::int64_t index, std::int64_t drawCount,
                                          SaveTarget target);
