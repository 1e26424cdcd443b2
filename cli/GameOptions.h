#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/Game.h"

// The options of `drawlens games add` and `games edit`, as --help lists them.
extern const std::string_view GameOptionsHelp;

struct GameOptionsRead {
  std::optional<Game> game;  // not yet checked with CheckGame: the registry does that
  std::string error;         // what is wrong with the options
};

// The game `arguments` (the words after the id) describe: with `base` null
// every rule must be given (add), else they change `base` (edit).
GameOptionsRead ReadGameOptions(std::span<char* const> arguments, const std::string& id,
                                const Game* base);
