#pragma once

#include <string>

// The user's own draw store: "drawlens/history.sqlite" in the data location
// (QStandardPaths::AppDataLocation of the application "drawlens", normally
// ~/.local/share/drawlens), whatever name the running program was given.
std::string DefaultStorePath();

// The lock of the store or history file at `storePath`: "drawlens-store-HASH.lock"
// in the user's runtime folder, beside the program's own lock, HASH from the
// store's canonical path.
std::string StoreLockPath(const std::string& storePath);

// Whether --history names a CSV history file (".csv", a text file or a pipe)
// rather than a store. Only a regular file is looked into.
bool IsCsvHistoryPath(const std::string& path);
