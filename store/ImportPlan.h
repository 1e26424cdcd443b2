#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"
#include "store/ResultsReader.h"

enum class ImportKind {
  Replace,  // the file is the whole history
  Update,   // the file is a run of consecutive drawings merged into the stored ones
};

// Which numbers an update keeps where the file and the stored history differ.
enum class Preference { None, File, Stored };

// A drawing the file gives other numbers than the stored history.
struct Conflict {
  int index = 0;
  Draw stored;
  Draw file;
  int line = 0;
};

// What an import would do, worked out before anything is written.
struct ImportPlan {
  std::string file;  // as messages name it
  std::shared_ptr<const GameCalendar>
      calendar;                       // of the stored history's game; null for the default
  std::optional<DrawHistory> result;  // the history to write; empty when refused
  // Why it is refused, each "FILE:LINE: ..."; problemCount counts the ones not kept too.
  std::vector<std::string> problems;
  int problemCount = 0;
  std::vector<Conflict> conflicts;  // left unresolved only when the plan is refused
  bool storedIsSample = false;

  int drawingsRead = 0;  // each drawing once
  int repeats = 0;
  int otherGameRows = 0;  // rows of the file naming another game, skipped
  int unchanged = 0;
  int changed = 0;
  int kept = 0;  // differing drawings kept as stored
  int added = 0;
  int removed = 0;
  // Calendar indexes of the first and last drawing added or removed.
  int firstAdded = 0, lastAdded = 0;
  int firstRemoved = 0, lastRemoved = 0;
  int addedEarlier = 0;  // of the added, those before the first stored drawing

  bool Refused() const { return !result.has_value(); }
  bool Writes() const { return result && (changed > 0 || added > 0 || removed > 0); }
};

// `read` holds drawings of the stored history's game (read with its calendar). A
// whole history may start at any drawing; an update adds drawings after the
// last stored one, and before the first when they reach it without a gap. A
// stored history of no draws (a game's first import) takes the file's.
ImportPlan PlanImport(const ResultsRead& read, std::string_view file, ImportKind kind,
                      Preference preference, const DrawHistory& stored, bool storedIsSample);

enum class Stage { Planned, Done };

// "results.csv: 412 drawings read; 364 unchanged, 48 added (1997-02-28 to 1997-06-20)".
std::string PlanSummary(const ImportPlan& plan, Stage stage);

// The refusal: the first `shown` problems or conflicts, one a line, and how many more.
std::string RefusalText(const ImportPlan& plan, std::size_t shown = 10);
