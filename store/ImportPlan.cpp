#include "store/ImportPlan.h"

#include <algorithm>

#include "store/HistoryFile.h"

namespace {

std::string Span(const GameCalendar& calendar, int first, int last) {
  return first == last ? "(" + IsoDrawingText(calendar, first) + ")"
                       : "(" + IsoDrawingText(calendar, first) + " to " +
                             IsoDrawingText(calendar, last) + ")";
}

// The drawings added: before the stored ones and after them, when both.
std::string AddedSpan(const GameCalendar& calendar, const ImportPlan& plan) {
  if (plan.addedEarlier == 0 || plan.addedEarlier == plan.added)
    return Span(calendar, plan.firstAdded, plan.lastAdded);
  const int earlierLast = plan.firstAdded + plan.addedEarlier - 1;
  const int laterFirst = plan.lastAdded - (plan.added - plan.addedEarlier) + 1;
  std::string earlier = Span(calendar, plan.firstAdded, earlierLast);
  std::string later = Span(calendar, laterFirst, plan.lastAdded);
  return earlier.substr(0, earlier.size() - 1) + " and " + later.substr(1);
}

void Refuse(ImportPlan& plan, std::string problem) {
  plan.result.reset();
  plan.problems.push_back(std::move(problem));
  ++plan.problemCount;
}

// The dates of the drawings from `first` to `last`, listed when there are few.
std::string MissingDrawings(const GameCalendar& calendar, int first, int last) {
  auto date = [&](int index) { return IsoDrawingText(calendar, index); };
  const int count = last - first + 1;
  if (count == 1) return "the drawing of " + date(first) + " is missing";
  if (count > 5)
    return "the " + std::to_string(count) + " drawings from " + date(first) + " to " + date(last) +
           " are missing";
  std::string dates;
  for (int index = first; index <= last; ++index)
    dates += (index == first ? "" : index == last ? " and " : ", ") + date(index);
  return "the drawings of " + dates + " are missing";
}

// Counts by calendar index: a whole history may start at another drawing than the stored one.
void CompareWhole(ImportPlan& plan, const DrawHistory& stored) {
  const DrawHistory& after = *plan.result;
  const int beforeFirst = stored.Origin;
  const int beforeEnd = stored.Origin + static_cast<int>(stored.DrawArchive.size());
  const int afterFirst = after.Origin;
  const int afterEnd = after.Origin + static_cast<int>(after.DrawArchive.size());
  for (int index = std::max(beforeFirst, afterFirst); index < std::min(beforeEnd, afterEnd);
       ++index)
    (stored.DrawArchive[static_cast<std::size_t>(index - beforeFirst)] ==
             after.DrawArchive[static_cast<std::size_t>(index - afterFirst)]
         ? plan.unchanged
         : plan.changed)++;
  auto outside = [](int first, int end, int otherFirst, int otherEnd, int& count, int& from,
                    int& to) {
    for (int index = first; index < end; ++index) {
      if (index >= otherFirst && index < otherEnd) continue;
      if (count++ == 0) from = index;
      to = index;
    }
  };
  outside(afterFirst, afterEnd, beforeFirst, beforeEnd, plan.added, plan.firstAdded,
          plan.lastAdded);
  outside(beforeFirst, beforeEnd, afterFirst, afterEnd, plan.removed, plan.firstRemoved,
          plan.lastRemoved);
}

void PlanUpdate(ImportPlan& plan, const ResultsRead& read, Preference preference,
                const DrawHistory& stored) {
  const GameCalendar& calendar = CalendarOf(stored);
  const int storedCount = static_cast<int>(stored.DrawArchive.size());
  const int storedFirst = stored.Origin;
  const int storedEnd = stored.Origin + storedCount;
  const ResultsRow& first = read.rows.front();
  const ResultsRow& last = read.rows.back();
  if (storedCount > 0 && first.index > storedEnd) {
    return Refuse(plan, plan.file + ":" + std::to_string(first.line) + ": the file begins with " +
                            IsoDrawingText(calendar, first.index) + ", but the history ends with " +
                            IsoDrawingText(calendar, storedEnd - 1) + ": " +
                            MissingDrawings(calendar, storedEnd, first.index - 1) +
                            "; add them to the file, or import the whole history");
  }
  // A file that ends before the stored history begins leaves a hole just the same.
  if (storedCount > 0 && last.index < storedFirst - 1) {
    return Refuse(plan, plan.file + ":" + std::to_string(last.line) + ": the file ends with " +
                            IsoDrawingText(calendar, last.index) +
                            ", but the history begins with " +
                            IsoDrawingText(calendar, storedFirst) + ": " +
                            MissingDrawings(calendar, last.index + 1, storedFirst - 1) +
                            "; add them to the file, or import the whole history");
  }
  const int origin = storedCount == 0 ? first.index : std::min(storedFirst, first.index);
  const int end = std::max(storedCount == 0 ? 0 : storedEnd, last.index + 1);
  std::vector<Draw> archive(static_cast<std::size_t>(end - origin), EmptyDrawOf(stored));
  std::copy(stored.DrawArchive.begin(), stored.DrawArchive.end(),
            archive.begin() + (storedFirst - origin) * (storedCount > 0 ? 1 : 0));
  for (const ResultsRow& row : read.rows) {
    Draw& at = archive[static_cast<std::size_t>(row.index - origin)];
    if (storedCount == 0 || row.index < storedFirst || row.index >= storedEnd) {
      at = row.draw;
      if (plan.added++ == 0) plan.firstAdded = row.index;
      plan.lastAdded = row.index;
      if (storedCount > 0 && row.index < storedFirst) ++plan.addedEarlier;
      continue;
    }
    if (at == row.draw) {
      ++plan.unchanged;
      continue;
    }
    if (preference == Preference::None) {
      plan.conflicts.push_back({row.index, at, row.draw, row.line});
    } else if (preference == Preference::File) {
      at = row.draw;
      ++plan.changed;
    } else {
      ++plan.kept;
    }
  }
  if (!plan.conflicts.empty()) {
    plan.result.reset();
    return;
  }
  if (archive.size() < MinimumDrawCount)
    return Refuse(plan, plan.file + ": the history would hold no draws, expected at least one");
  plan.result = HistoryFromArchive(std::move(archive), stored.Calendar, origin);
}

}  // namespace

ImportPlan PlanImport(const ResultsRead& read, std::string_view file, ImportKind kind,
                      Preference preference, const DrawHistory& stored, bool storedIsSample) {
  ImportPlan plan;
  plan.file = std::string(file);
  plan.calendar = stored.Calendar;
  plan.storedIsSample = storedIsSample;
  plan.drawingsRead = static_cast<int>(read.rows.size());
  plan.repeats = read.repeats;
  plan.otherGameRows = read.otherGameRows;
  if (!read.Ok()) {
    plan.problems = read.problems;
    plan.problemCount = read.problemCount;
    return plan;
  }
  if (kind == ImportKind::Replace) {
    HistoryLoad load = HistoryFromResults(read, file, stored.Calendar);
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
  const GameCalendar& calendar = plan.calendar ? *plan.calendar : *LittleLottoCalendar();
  const bool done = stage == Stage::Done;
  std::string text = plan.file + ": " + std::to_string(plan.drawingsRead) +
                     (plan.drawingsRead == 1 ? " drawing read" : " drawings read");
  if (plan.repeats > 0) text += " (" + std::to_string(plan.repeats) + " given twice, counted once)";
  if (plan.otherGameRows > 0)
    text += " (" + std::to_string(plan.otherGameRows) +
            (plan.otherGameRows == 1 ? " row of another game" : " rows of other games") +
            " skipped)";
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
  effect(plan.added, "to be added", "added", plan.added ? AddedSpan(calendar, plan) : "");
  effect(plan.removed, "to be removed", "removed",
         plan.removed ? Span(calendar, plan.firstRemoved, plan.lastRemoved) : "");
  for (std::size_t i = 0; i < effects.size(); ++i) text += (i ? ", " : "; ") + effects[i];
  return text;
}

std::string RefusalText(const ImportPlan& plan, std::size_t shown) {
  const GameCalendar& calendar = plan.calendar ? *plan.calendar : *LittleLottoCalendar();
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
      lines.push_back("  " + IsoDrawingText(calendar, c.index) + " (line " +
                      std::to_string(c.line) + "): stored " + NumbersText(c.stored) +
                      "; in the file " + NumbersText(c.file));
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
