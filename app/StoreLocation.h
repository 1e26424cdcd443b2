#pragma once

#include <string>

// The user's own draw store: "drawlens/history.sqlite" in the data location
// (QStandardPaths::AppDataLocation of the application "drawlens", normally
// ~/.local/share/drawlens), whatever name the running program was given.
std::string DefaultStorePath();

// The lock file a running Drawlens holds: "drawlens.lock" in QStandardPaths::RuntimeLocation.
std::string RunningLockPath();

// Whether --history names a CSV history file (".csv", or a text file) rather than a store.
bool IsCsvHistoryPath(const std::string& path);
