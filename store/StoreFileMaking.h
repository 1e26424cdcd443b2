#pragma once

#include <optional>
#include <string>

#include "history/DrawHistory.h"
#include "store/DrawStore.h"

// Writes a new store file at `path` holding `from` (and the import `note`) in
// one transaction on a draft beside it, then renamed into place, so that no
// half-made store is ever at `path`. Nothing when the file is there; else
// what went wrong, with nothing left behind. A file at `path` is never replaced.
std::optional<std::string> MakeStoreFile(const std::string& path, const DrawHistory& from,
                                         const std::optional<ImportNote>& note);
