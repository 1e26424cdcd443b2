#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "store/ImportJournal.h"

// What the last import wrote, kept with the draws where the store can keep it.
struct ImportNote {
  std::string file;  // the results file
  std::string when;  // "YYYY-MM-DD HH:MM:SS"
  // What the store's journal records the write as: "import", "update", or
  // "undo" for a copy put back.
  std::string kind = "import";
};

// What an undo or redo from the store's journal would do.
struct JournalStep {
  bool redo = false;
  std::optional<JournalEntry> entry;   // the import it takes back or puts back
  std::optional<DrawHistory> history;  // the history after it
  std::vector<JournalRow> rows;        // as it applies them
  std::string problem;                 // why it cannot be done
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

  // Whether imports are journaled in the store instead of copied beside it.
  virtual bool KeepsJournal() const { return false; }
  // Whether the journal has been started (a store of an earlier version has copies instead).
  virtual bool HasJournal() const { return false; }
  virtual std::vector<JournalEntry> Journal() const { return {}; }
  // The next undo (or redo) of the journal, worked out from the history as read.
  virtual JournalStep PlanStep(bool redo) const;
  virtual std::optional<std::string> WriteStep(const JournalStep& step);
};
