#pragma once

#include <optional>
#include <string>

#include "history/DrawHistory.h"
#include "store/DrawStore.h"
#include "store/ImportPlan.h"

// "YYYY-MM-DD HH:MM:SS", local time.
std::string LocalTimeText();
// "PATH.bak-YYYYMMDD-HHMMSS" (or another `kind` than "bak"), numbered when one of
// that second exists.
std::string CopyPathFor(const std::string& path, const std::string& kind = "bak");
// The newest copy that an import kept of the store at `path`, by its file's time
// (the time in its name is local and says nothing across a time-zone change),
// beside the path and beside the file a link at it leads to.
std::optional<std::string> NewestImportCopy(const std::string& path);

struct ImportWritten {
  std::optional<std::string> error;  // nothing was written then
  std::string copy;                  // where the previous history is kept, if in a copy
};

// Writes the plan's history with a note of the results file, in one transaction,
// journaled in a store that keeps a journal, and otherwise after keeping a copy
// of the file; on failure the store is as it was.
ImportWritten WriteImport(DrawStore& store, const ImportPlan& plan, const std::string& resultsPath,
                          ImportKind kind = ImportKind::Replace);

// Taking back the newest import (or putting back the last one undone): from the
// store's journal, or for a store without one yet from the newest copy beside it.
struct UndoPlan {
  std::optional<JournalStep> step;  // from the journal
  std::string copy;                 // empty when the store has none
  std::optional<DrawHistory> history;
  std::optional<ImportNote> note;
  std::string problem;  // why it cannot be done
  bool alreadyBack = false;
};

UndoPlan PlanUndo(const DrawStore& store, const DrawHistory& current, bool redo = false);
// "the update from lucky.csv of 2027-01-02 14:05 UTC: 3 drawings removed", or
// "the history of 364 draws (1994-10-28 to 1997-02-26) kept in COPY".
std::string UndoSummary(const UndoPlan& plan);
// Writes what the plan puts back: journaled, or, for a store without a journal,
// after keeping a copy of it as it is ("PATH.undone-...") unless it keeps one.
ImportWritten WriteUndo(DrawStore& store, const UndoPlan& plan);
