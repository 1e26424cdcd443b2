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
// The newest copy that an import kept of the store at `path`.
std::optional<std::string> NewestImportCopy(const std::string& path);

struct ImportWritten {
  std::optional<std::string> error;  // nothing was written then
  std::string copy;                  // where the previous history is kept
};

// Keeps a copy of the store, then writes the plan's history with a note of the
// results file, in one transaction; on failure the store is as it was.
ImportWritten WriteImport(DrawStore& store, const ImportPlan& plan, const std::string& resultsPath);

// Putting back the history of the last import's copy.
struct UndoPlan {
  std::string copy;  // empty when the store has none
  std::optional<DrawHistory> history;
  std::optional<ImportNote> note;
  std::string problem;  // why it cannot be done
  bool alreadyBack = false;
};

UndoPlan PlanUndo(const DrawStore& store, const DrawHistory& current);
// "the history of 364 draws (1994-10-28 to 1997-02-26) kept in COPY".
std::string UndoSummary(const UndoPlan& plan);
// Keeps a copy of the store as it is ("PATH.undone-..."), then puts the copy's history back.
ImportWritten WriteUndo(DrawStore& store, const UndoPlan& plan);
