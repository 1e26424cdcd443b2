#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/Game.h"

// The rules every stored draw and history keeps, checked before anything is
// written, and the messages of a save that breaks them. A single draw keeps
// its game's rule (DrawRuleOf).

// The draw of five numbers as read from a store, when they keep the rules.
std::optional<Draw> DrawFromNumbers(const std::array<std::int64_t, 5>& numbers);
// The same for a draw of `game`: its numbers, then its bonus numbers, as read.
std::optional<Draw> GameDrawFromNumbers(const Game& game, std::span<const std::int64_t> numbers);
// A whole archive: MinimumDrawCount..`maximum` valid draws of `game`; the message says
// what is wrong.
std::optional<std::string> CheckArchive(const std::vector<Draw>& archive,
                                        const Game& game = LittleLotto(),
                                        int maximum = MaximumDrawCount);
// The same for a history: its game's draws, as many as its calendar has room for from its Origin.
std::optional<std::string> CheckHistory(const DrawHistory& history);
// CheckHistory for a history whose draws outside `changed` (archive indexes,
// ascending) are those of a store that was checked when it was read: only the
// changed ones and the count are looked at, and the message is the same.
std::optional<std::string> CheckChangedDraws(const DrawHistory& history,
                                             std::span<const std::size_t> changed);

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

// A draw to save must keep its game's rule; the message says it does not.
std::optional<std::string> CheckDrawToSave(const Draw& draw, const Game& game = LittleLotto());
// A saved draw goes to an existing draw of the `drawCount` in `target` or to the
// one after the last, while there is room for it (`maximum` draws); the message
// says what is wrong.
std::optional<std::string> CheckSaveIndex(std::int64_t index, std::int64_t drawCount,
                                          SaveTarget target,
                                          std::int64_t maximum = MaximumDrawCount);
