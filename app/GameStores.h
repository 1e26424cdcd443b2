#pragma once

#include <optional>
#include <string>

#include "history/Game.h"

// What a game's own store in the user's data folder holds.
struct StoreContents {
  std::string path;
  bool exists = false;
  int drawings = 0;   // when it could be read
  std::string error;  // why it could not be read; empty when it could
};
StoreContents InspectStore(const Game& game);

// Why the rules of `from` cannot become those of `to` while its store holds
// drawings (a store opens only under the rules it was made with): the store,
// what it holds and the rule that would change; nothing when they may.
std::optional<std::string> RuleChangeRefusal(const Game& from, const Game& to);

// How many copies of the store earlier imports kept beside it ("PATH.bak-...").
int KeptCopiesOf(const std::string& path);

// Deletes the store at `path` with the files SQLite keeps beside it, holding
// its lock so that no running Drawlens loses it from under it; what went wrong.
std::optional<std::string> DeleteStore(const std::string& path);
