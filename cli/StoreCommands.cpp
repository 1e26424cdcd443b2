#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>

#include "app/HistorySource.h"
#include "app/SingleInstanceLock.h"
#include "app/StoreLocation.h"
#include "cli/EntryPoints.h"
#include "history/DrawCalendar.h"
#include "store/CsvDrawStore.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"

namespace {

constexpr int BadInput = 1;
constexpr int BadUsage = 2;

constexpr std::string_view ImportUsage =
    "usage: drawlens import FILE.csv [--history STORE]\n"
    "Checks every line of FILE.csv and, when all are right, replaces the history of the\n"
    "store (the user's own store, or STORE) with it, keeping a copy of the previous store.\n";
constexpr std::string_view ExportUsage =
    "usage: drawlens export [FILE.csv] [--history STORE]\n"
    "Writes the history of the store (the user's own store, or STORE) as a CSV history\n"
    "file to FILE.csv, or to standard output.\n";

struct Arguments {
  std::optional<std::string> file;
  std::optional<std::string> history;
  bool help = false;
  std::string error;
};

Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--history") {
      if (i + 1 >= argc)
        args.error = "--history needs the path of a store or history file.";
      else
        args.history = argv[++i];
    } else if (arg.starts_with("--history=")) {
      args.history = std::string(arg.substr(10));
    } else if (arg.starts_with("-") && arg != "-") {
      args.error = "unknown option " + std::string(arg) + ".";
    } else if (args.file) {
      args.error = "only one file may be given.";
    } else {
      args.file = std::string(arg);
    }
    if (!args.error.empty()) break;
  }
  return args;
}

// The lock a running Drawlens holds while it has the store open. Held by the
// command, too, so that the program cannot start in the middle of it.
std::optional<std::string> HoldRunningLock(SingleInstanceLock& lock) {
  switch (lock.Acquire()) {
    case SingleInstanceLock::Result::Acquired:
      return std::nullopt;
    case SingleInstanceLock::Result::HeldByAnother:
      return "Drawlens is running and holds the draw store (lock " + RunningLockPath() +
             "); close it and try again.";
    case SingleInstanceLock::Result::Unavailable:
      break;
  }
  return "Could not check whether Drawlens is running: the lock " + RunningLockPath() +
         " cannot be made.";
}

int Fail(const std::string& message) {
  std::cerr << "drawlens: " << message << '\n';
  return BadInput;
}

std::string Sentence(std::string text) {
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string LastDrawText(const DrawHistory& history) {
  const int last = history.DrawCount - 1;
  return DateTextOf(DateOfDraw(last)) + " (" + IsoDateOfDraw(last) + ")";
}

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "STORE.bak-YYYYMMDD-HHMMSS", numbered when one of that second exists.
std::string BackupPath(const std::string& path) {
  const std::string base = path + ".bak-" + Timestamp();
  std::string candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Into a CSV history file: the old file must itself be a good history.
std::optional<std::string> ImportIntoCsv(const std::string& path, const DrawHistory& imported,
                                         std::string& backup) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    HistoryLoad old = LoadHistoryFile(path);
    if (!old.history) return old.error;
    backup = BackupPath(path);
    if (!std::filesystem::copy_file(path, backup, ec))
      return "The copy " + backup + " of " + path + " could not be made: " + ec.message() + ".";
  }
  return CsvDrawStore(path, imported).ReplaceAll(imported);
}

std::optional<std::string> ImportIntoStore(const std::string& path, const DrawHistory& imported,
                                           std::string& backup) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !QDir().mkpath(QString::fromStdString(folder)))
      return "The folder " + folder + " for the draw store " + path + " could not be made.";
    SqliteDrawStore::Opened created = SqliteDrawStore::Create(path, imported);
    if (!created.store) return created.error;
    return std::nullopt;
  }
  SqliteDrawStore::Opened opened = SqliteDrawStore::Open(path);
  if (!opened.store) return opened.error;
  backup = BackupPath(path);
  if (std::optional<std::string> error = opened.store->BackupTo(backup)) return error;
  if (std::optional<std::string> error = opened.store->ReplaceAll(imported)) return error;
  HistoryLoad check = opened.store->LoadHistory();
  if (!check.history) return check.error;
  return std::nullopt;
}

}  // namespace

int RunImport(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("drawlens"));
  QCoreApplication app(argc, argv);
  const Arguments args = Parse(argc, argv);
  if (args.help) {
    std::cout << ImportUsage;
    return 0;
  }
  if (!args.error.empty() || !args.file) {
    std::cerr << "drawlens import: " << (args.error.empty() ? "FILE.csv is missing." : args.error)
              << '\n'
              << ImportUsage;
    return BadUsage;
  }
  SingleInstanceLock running;
  if (std::optional<std::string> error = HoldRunningLock(running)) return Fail(*error);

  HistoryLoad load = LoadHistoryFile(*args.file);
  if (!load.history) return Fail(Sentence(load.error) + " Nothing was imported.");
  const std::string target = args.history ? *args.history : DefaultStorePath();
  std::string backup;
  // The user's own store is always a database, whatever a damaged file looks like.
  const bool csvTarget = args.history && IsCsvHistoryPath(target);
  const std::optional<std::string> error = csvTarget
                                               ? ImportIntoCsv(target, *load.history, backup)
                                               : ImportIntoStore(target, *load.history, backup);
  if (error) return Fail(Sentence(*error) + " Nothing was imported.");
  std::cout << "Imported " << load.history->DrawCount << " draws into " << target
            << "; the last is " << LastDrawText(*load.history) << ".\n";
  if (!backup.empty()) std::cout << "The previous history is kept in " << backup << ".\n";
  return 0;
}

int RunExport(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("drawlens"));
  QCoreApplication app(argc, argv);
  const Arguments args = Parse(argc, argv);
  if (args.help) {
    std::cout << ExportUsage;
    return 0;
  }
  if (!args.error.empty()) {
    std::cerr << "drawlens export: " << args.error << '\n' << ExportUsage;
    return BadUsage;
  }
  SingleInstanceLock running;
  if (std::optional<std::string> error = HoldRunningLock(running)) return Fail(*error);

  OpenedHistory opened = OpenHistory(args.history, HistoryUse::ReadOnly);
  if (!opened.history) return Fail(Sentence(opened.error));
  const DrawHistory& history = *opened.history;
  if (!args.file || *args.file == "-") {
    std::cout << WriteHistoryCsv(history) << std::flush;
    return std::cout ? 0 : Fail("The history could not be written to standard output.");
  }
  // Written beside the file and renamed over it, so a failed export leaves the old file.
  if (std::optional<std::string> error = CsvDrawStore(*args.file, history).ReplaceAll(history))
    return Fail(*error);
  std::cout << "Exported " << history.DrawCount << " draws to " << *args.file << "; the last is "
            << LastDrawText(history) << ".\n";
  return 0;
}
