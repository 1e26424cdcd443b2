#include "store/ImportPlan.h"

#include <algorithm>

#include "store/HistoryFile.h"

namespace {

std::string Span(int first, int last) {
  return first == last ? "(" + IsoDateOfDraw(first) + ")"
                       : "(" + IsoDateOfDraw(first) + " to " + IsoDateOfDraw(last) + ")";
}

void Refuse(ImportPlan& plan, std::string problem) {
  plan.result.reset();
  plan.problems.push_back(std::move(problem));
  ++plan.problemCount;
}

// The dates of the drawings from `first` to `last`, listed when there are few.
std::string MissingDrawings(int first, int last) {
  const int count = last - first + 1;
  if (count == 1) return "the drawing of " + IsoDateOfDraw(first) + " is missing";
  if (count > 5)
    return "the " + std::to_string(count) + " drawings from " + IsoDateOfDraw(first) + " to " +
           IsoDateOfDraw(last) + " are missing";
  std::string dates;
  for (int index = first; index <= last; ++index)
    dates += (index == first ? "" : index == last ? " and " : ", ") + IsoDateOfDraw(index);
  return "the drawings of " + dates + " are missing";
}

void CompareWhole(ImportPlan& plan, const DrawHistory& stored) {
  const std::vector<Draw>& before = stored.DrawArchive;
  const std::vector<Draw>& after = plan.result->DrawArchive;
  const std::size_t shared = std::min(before.size(), after.size());
  for (std::size_t b = 0; b < shared; ++b)
    (before[b] == after[b] ? plan.unchanged : plan.changed)++;
  if (after.size() > before.size()) {
    plan.added = static_cast<int>(after.size() - before.size());
    plan.firstAdded = static_cast<int>(before.size());
    plan.lastAdded = static_cast<int>(after.size()) - 1;
  }
  if (before.size() > after.size()) {
    plan.removed = static_cast<int>(before.size() - after.size());
    plan.firstRemoved = static_cast<int>(after.size());
    plan.lastRemoved = static_cast<int>(before.size()) - 1;
  }
}

void PlanUpdate(ImportPlan& plan, const ResultsRead& read, Preference preference,
                const DrawHistory& stored) {
  const int storedCount = static_cast<int>(stored.DrawArchive.size());
  const ResultsRow& first = read.rows.front();
  if (first.index > storedCount) {
    const std::string end = storedCount == 0
                                ? "the history is empty"
                                : "the history ends with " + IsoDateOfDraw(storedCount - 1);
    return Refuse(plan, plan.file + ":" + std::to_string(first.line) + ": the file begins with " +
                            IsoDateOfDraw(first.index) + ", but " + end + ": " +
                            MissingDrawings(storedCount, first.index - 1) +
                            "; add them to the file, or import the whole history");
  }
  std::vector<Draw> archive = stored.DrawArchive;
  for (const ResultsRow& row : read.rows) {
    if (row.index >= storedCount) {
      archive.push_back(row.draw);
      continue;
    }
    const Draw& kept = stored.DrawArchive[static_cast<std::size_t>(row.index)];
    if (kept == row.draw) {
      ++plan.unchanged;
      continue;
    }
    if (preference == Preference::None) {
      plan.conflicts.push_back({row.index, kept, row.draw, row.line});
    } else if (preference == Preference::File) {
      archive[static_cast<std::size_t>(row.index)] = row.draw;
      ++plan.changed;
    } else {
      ++plan.kept;
    }
  }
  if (!plan.conflicts.empty()) {
    plan.result.reset();
    return;
  }
  plan.added = static_cast<int>(archive.size()) - storedCount;
  plan.firstAdded = storedCount;
  plan.lastAdded = static_cast<int>(archive.size()) - 1;
  if (archive.size() < MinimumDrawCount)
    return Refuse(plan, plan.file + ": the history would hold no draws, expected at least one");
  plan.result = HistoryFromArchive(std::move(archive));
}

}  // namespace

ImportPlan PlanImport(const ResultsRead& read, std::string_view file, ImportKind kind,
                      Preference preference, const DrawHistory& stored, bool storedIsSample) {
  ImportPlan plan;
  plan.file = std::string(file);
  plan.storedIsSample = storedIsSample;
  plan.drawingsRead = static_cast<int>(read.rows.size());
  plan.repeats = read.repeats;
  if (!read.Ok()) {
    plan.problems = read.problems;
    plan.problemCount = read.problemCount;
    return plan;
  }
  if (kind == ImportKind::Replace) {
    HistoryLoad load = HistoryFromResults(read, file);
    if (!load.history) {
      Refuse(plan, load.error);
      return plan;
    }
    plan.result = std::move(load.history);
    CompareWhole(plan, stored);
    return plan;
  }
  PlanUpdate(plan, read, preference, stored);
  return plan;
}

std::string PlanSummary(const ImportPlan& plan, Stage stage) {
  const bool done = stage == Stage::Done;
  std::string text = plan.file + ": " + std::to_string(plan.drawingsRead) +
                     (plan.drawingsRead == 1 ? " drawing read" : " drawings read");
  if (plan.repeats > 0) text += " (" + std::to_string(plan.repeats) + " given twice, counted once)";
  std::vector<std::string> effects;
  auto effect = [&](int count, std::string_view planned, std::string_view happened,
                    std::string span = {}) {
    if (count == 0) return;
    effects.push_back(std::to_string(count) + " " + std::string(done ? happened : planned) +
                      (span.empty() ? "" : " " + span));
  };
  effect(plan.unchanged, "unchanged", "unchanged");
  effect(plan.changed, "to be changed", "changed");
  effect(plan.kept, "differing, to be kept as stored", "differing, kept as stored");
  effect(plan.added, "to be added", "added",
         plan.added ? Span(plan.firstAdded, plan.lastAdded) : "");
  effect(plan.removed, "to be removed", "removed",
         plan.removed ? Span(plan.firstRemoved, plan.lastRemoved) : "");
  for (std::size_t i = 0; i < effects.size(); ++i) text += (i ? ", " : "; ") + effects[i];
  return text;
}

std::string RefusalText(const ImportPlan& plan, std::size_t shown) {
  std::vector<std::string> lines;
  std::size_t total = 0;
  if (!plan.conflicts.empty()) {
    if (plan.storedIsSample)
      return plan.file +
             ": the stored history is still the embedded sample (355 of its 364 draws are "
             "generated), so the file's drawings differ from it; a plain import, which replaces "
             "the sample, takes the file as the history.";
    lines.push_back(plan.file + ": " + std::to_string(plan.conflicts.size()) +
                    (plan.conflicts.size() == 1 ? " drawing differs" : " drawings differ") +
                    " from the stored history:");
    for (const Conflict& c : plan.conflicts) {
      if (lines.size() > shown) break;
      lines.push_back("  " + IsoDateOfDraw(c.index) + " (line " + std::to_string(c.line) +
                      "): stored " + NumbersText(c.stored) + "; in the file " +
                      NumbersText(c.file));
    }
    total = plan.conflicts.size() + 1;
  } else {
    lines = plan.problems;
    if (lines.size() > shown) lines.resize(shown);
    total = static_cast<std::size_t>(plan.problemCount);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  if (total > lines.size()) {
    const std::size_t more = total - lines.size();
    const char* what = plan.conflicts.empty() ? (more == 1 ? " more problem." : " more problems.")
                                              : (more == 1 ? " more drawing." : " more drawings.");
    text += "\n... and " + std::to_string(more) + what;
  }
  return text;
}
