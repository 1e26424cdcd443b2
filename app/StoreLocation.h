#pragma once

#include <string>

#include "history/Game.h"

// The user's own draw store of a game: "drawlens/history.sqlite" in the data
// location (QStandardPaths::AppDataLocation of the application "drawlens",
// normally ~/.local/share/drawlens), whatever name the running program was
// given, for the default game; "drawlens/ID.sqlite" for every other game.
std::string DefaultStorePath(const Game& game = LittleLotto());

// The lock of the store or history file at `storePath`: "drawlens-store-HASH.lock"
// in the user's runtime folder, beside the program's own lock, HASH from the
// store's canonical path.
std::string StoreLockPath(const std::string& storePath);

// Whether --history names a CSV history file (".csv", a text file, or "-" for
// standard input) rather than a store. Only a regular file is looked into.
bool IsCsvHistoryPath(const std::string& path);
