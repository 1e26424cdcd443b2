#include "store/HistoryImport.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "store/FileReplacement.h"
#include "store/HistoryFile.h"
#include "store/JournalWrites.h"

namespace {

std::string TimeText(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Keeps a copy of the store as it is ("PATH.KIND-..."), then writes `history`.
ImportWritten KeepCopyAndReplace(DrawStore& store, const std::string& kind,
                                 const DrawHistory& history,
                                 const std::optional<ImportNote>& note) {
  ImportWritten written;
  written.copy = CopyPathFor(store.Location(), kind);
  if (std::optional<std::string> error = store.KeepCopy(written.copy)) {
    written.error = std::move(error);
    return written;
  }
  if (std::optional<std::string> error = store.ReplaceHistory(history, note)) {
    // The store is as it was, so its copy says nothing new.
    std::error_code ec;
    std::filesystem::remove(written.copy, ec);
    written.error = std::move(error);
  }
  return written;
}

}  // namespace

std::string LocalTimeText() {
  return TimeText("%Y-%m-%d %H:%M:%S");
}

std::string CopyPathFor(const std::string& path, const std::string& kind) {
  const std::string base = path + "." + kind + "-" + TimeText("%Y%m%d-%H%M%S");
  std::string candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

std::optional<std::string> NewestImportCopy(const std::string& path) {
  const std::filesystem::path store(path);
  const std::string prefix = store.filename().string() + ".bak-";
  std::vector<std::filesystem::path> folders{ParentDirectory(path)};
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(store, ec);
  std::string realPrefix = prefix;
  if (!ec && real.parent_path() != std::filesystem::path(folders[0]))
    folders.push_back(real.parent_path());
  if (!ec) realPrefix = real.filename().string() + ".bak-";
  std::optional<std::string> newest;
  std::filesystem::file_time_type newestTime{};
  for (const std::filesystem::path& folder : folders) {
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!name.starts_with(prefix) && !name.starts_with(realPrefix)) continue;
      const std::size_t cut = name.starts_with(prefix) ? prefix.size() : realPrefix.size();
      const std::string_view stamp = std::string_view(name).substr(cut);
      if (stamp.size() < 15 || stamp[8] != '-' || !IsDigits(stamp.substr(0, 8)) ||
          !IsDigits(stamp.substr(9, 6)))
        continue;
      std::error_code timeError;
      const auto time = std::filesystem::last_write_time(it->path(), timeError);
      if (timeError) continue;
      if (!newest || time > newestTime || (time == newestTime && it->path().string() > *newest)) {
        newest = it->path().string();
        newestTime = time;
      }
    }
    ec.clear();
  }
  return newest;
}

ImportWritten WriteImport(DrawStore& store, const ImportPlan& plan, const std::string& resultsPath,
                          ImportKind kind) {
  ImportWritten written;
  if (!plan.result) {
    written.error = "The import is refused.";
    return written;
  }
  std::error_code ec;
  const std::string absolute = resultsPath == StandardInputName
                                   ? std::string("standard input")
                                   : std::filesystem::absolute(resultsPath, ec).string();
  const std::string file = absolute.empty() ? resultsPath : absolute;
  if (store.KeepsJournal()) {
    written.error = store.ReplaceHistory(
        *plan.result,
        ImportNote{file, UtcTimeText() + " UTC", kind == ImportKind::Update ? "update" : "import"});
    return written;
  }
  return KeepCopyAndReplace(store, "bak", *plan.result, ImportNote{file, LocalTimeText()});
}

UndoPlan PlanUndo(const DrawStore& store, const DrawHistory& current, bool redo) {
  UndoPlan plan;
  if (store.KeepsJournal() && store.HasJournal()) {
    JournalStep step = store.PlanStep(redo);
    if (!step.history) {
      plan.problem = step.problem;
      return plan;
    }
    plan.history = step.history;
    plan.step = std::move(step);
    return plan;
  }
  if (redo) {
    plan.problem = "Nothing was undone since the last import into " + store.Location() +
                   ", so there is nothing to redo.";
    return plan;
  }
  const std::optional<std::string> copy = NewestImportCopy(store.Location());
  if (!copy) {
    plan.problem = "There is no import to undo in " + store.Location() + ".";
    return plan;
  }
  plan.copy = *copy;
  StoredCopy read = store.ReadCopy(plan.copy);
  if (!read.history) {
    plan.problem = "The copy " + plan.copy + " cannot be put back: " + read.error;
    return plan;
  }
  plan.alreadyBack = read.history->DrawArchive == current.DrawArchive &&
                     read.history->Origin == current.Origin &&
                     (read.note.has_value() == store.LastImport().has_value());
  plan.history = std::move(read.history);
  plan.note = std::move(read.note);
  return plan;
}

std::string UndoSummary(const UndoPlan& plan) {
  if (!plan.history) return plan.problem;
  if (plan.step)
    return "the " + EntryName(*plan.step->entry) + ": " + ChangeSummary(plan.step->rows);
  const DrawHistory& history = *plan.history;
  const int count = history.DrawCount;
  const GameCalendar& calendar = CalendarOf(history);
  return "the history of " + std::to_string(count) + " draws (" +
         IsoDrawingText(calendar, history.Origin) + " to " +
         IsoDrawingText(calendar, history.Origin + count - 1) + ") kept in " + plan.copy;
}

ImportWritten WriteUndo(DrawStore& store, const UndoPlan& plan) {
  ImportWritten written;
  if (!plan.history) {
    written.error = plan.problem;
    return written;
  }
  if (plan.step) {
    written.error = store.WriteStep(*plan.step);
    return written;
  }
  // The copy's history goes in as the journal's first entry: from then on the
  // journal, not the copies, says what to undo.
  if (store.KeepsJournal()) {
    written.error =
        store.ReplaceHistory(*plan.history, ImportNote{plan.copy, UtcTimeText() + " UTC", "undo"});
    return written;
  }
  return KeepCopyAndReplace(store, "undone", *plan.history, plan.note);
}
