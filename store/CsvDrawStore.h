#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "store/DrawStore.h"

// A history kept as a CSV history file. Every save writes the whole history to
// a new file beside it and renames that over the old one, so the file is
// always either the old history or the new one. A save first checks that the
// file still holds the history it was opened with.
class CsvDrawStore : public DrawStore {
 public:
  // `history` is the file's history as loaded; the file keeps its game and first drawing.
  CsvDrawStore(std::string path, const DrawHistory& history);

  std::optional<std::string> SaveDraw(int index, const Draw& draw) override;
  // Writes `history` whatever the file holds (a link is followed, a device or folder refused).
  std::optional<std::string> ReplaceAll(const DrawHistory& history);
  std::string Location() const override { return path_; }
  std::optional<std::string> ReplaceHistory(const DrawHistory& history,
                                            const std::optional<ImportNote>& note) override;
  std::optional<std::string> KeepCopy(const std::string& copyPath) const override;
  StoredCopy ReadCopy(const std::string& copyPath) const override;

  // Writes `text` beside `path` and renames it over the file; a read-only file is refused.
  static std::optional<std::string> WriteFile(const std::string& path, const std::string& text);

 private:
  // The file still holds the history read from it (or is gone), or the message says not.
  std::optional<std::string> CheckUnchanged() const;
  std::optional<std::string> Write(const std::vector<Draw>& archive, int origin);

  std::string path_;
  std::vector<Draw> archive_;
  std::shared_ptr<const GameCalendar> calendar_;  // null for the default game
  int origin_ = 0;
};
