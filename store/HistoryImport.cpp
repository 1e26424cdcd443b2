#include "store/HistoryImport.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "store/FileReplacement.h"
#include "store/HistoryFile.h"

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
  const std::filesystem::path folder = ParentDirectory(path);
  std::optional<std::string> newest;
  std::string newestKey;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // YYYYMMDD-HHMMSS, then -N for the Nth copy of that second.
    const std::string_view stamp = std::string_view(name).substr(prefix.size());
    if (stamp.size() < 15 || stamp[8] != '-' || !IsDigits(stamp.substr(0, 8)) ||
        !IsDigits(stamp.substr(9, 6)))
      continue;
    const std::string_view rest = stamp.substr(15);
    if (!rest.empty() && (rest[0] != '-' || !IsDigits(rest.substr(1)) || rest.size() > 6)) continue;
    const std::string number = rest.empty() ? "1" : std::string(rest.substr(1));
    const std::string key =
        std::string(stamp.substr(0, 15)) + std::string(6 - number.size(), '0') + number;
    if (!newest || key > newestKey) {
      newest = it->path().string();
      newestKey = key;
    }
  }
  return newest;
}

ImportWritten WriteImport(DrawStore& store, const ImportPlan& plan,
                          const std::string& resultsPath) {
  ImportWritten written;
  if (!plan.result) {
    written.error = "The import is refused.";
    return written;
  }
  std::error_code ec;
  const std::string file = resultsPath == StandardInputName
                               ? std::string("standard input")
                               : std::filesystem::absolute(resultsPath, ec).string();
  return KeepCopyAndReplace(store, "bak", *plan.result,
                            ImportNote{file.empty() ? resultsPath : file, LocalTimeText()});
}

UndoPlan PlanUndo(const DrawStore& store, const DrawHistory& current) {
  UndoPlan plan;
  const std::optional<std::string> copy = NewestImportCopy(store.Location());
  if (!copy) {
    plan.problem = "There is no copy of an earlier history beside " + store.Location() +
                   ", so there is no import to undo.";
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
  return KeepCopyAndReplace(store, "undone", *plan.history, plan.note);
}
