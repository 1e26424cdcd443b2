#pragma once

#include <optional>
#include <string>

#include "history/Draw.h"
#include "history/DrawHistory.h"

// What the last import wrote, kept with the draws where the store can keep it.
struct ImportNote {
  std::string file;  // the results file
  std::string when;  // "YYYY-MM-DD HH:MM:SS", local time
};

// A copy of a store, read back.
struct StoredCopy {
  std::optional<DrawHistory> history;  // empty when it cannot be read
  std::optional<ImportNote> note;
  std::string error;
};

// Where the user's draws are kept between runs.
class DrawStore {
 public:
  virtual ~DrawStore() = default;
  // Makes `draw` the draw at archive index `index` (an existing one, or the one
  // after the last) durably, all or nothing. Returns what failed, or nothing.
  virtual std::optional<std::string> SaveDraw(int index, const Draw& draw) = 0;
  // The file it writes, for messages.
  virtual std::string Location() const = 0;

  // The whole history and the note of the import that wrote it (or none), all or nothing.
  virtual std::optional<std::string> ReplaceHistory(const DrawHistory& history,
                                                    const std::optional<ImportNote>& note);
  // A copy of the store as it is, as a new file.
  virtual std::optional<std::string> KeepCopy(const std::string& copyPath) const;
  // A copy that KeepCopy made.
  virtual StoredCopy ReadCopy(const std::string& copyPath) const;
  virtual std::optional<ImportNote> LastImport() const { return std::nullopt; }
};
