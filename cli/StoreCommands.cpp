#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>

#include "app/GameRegistry.h"
#include "app/HistorySource.h"
#include "app/MyTicketsStore.h"
#include "app/StoreLocation.h"
#include "app/StoreLock.h"
#include "cli/EntryPoints.h"
#include "cli/ExitStatus.h"
#include "cli/StoreArguments.h"
#include "history/DrawCalendar.h"
#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/FileReading.h"
#include "store/HistoryFile.h"
#include "store/HistoryImport.h"
#include "store/ImportPlan.h"
#include "store/PathKind.h"
#include "store/ResultsReader.h"
#include "store/SqliteDrawStore.h"
#include "store/SqliteStoreCheck.h"

namespace {

using namespace ExitStatus;

std::string InUse(const std::string& path, const std::string& why) {
  return "Drawlens cannot work on " + path + " now: " + why;
}

// Why a command stopped, and the status that says so.
struct Failure {
  std::string message;
  int status = ReadOrWriteFailed;
};

// The lock of the store or file the command writes, held until it ends, so
// that no other Drawlens writes it meanwhile (a running one holds it too).
std::optional<Failure> HoldStoreLock(StoreLock& lock, const std::string& path) {
  switch (lock.Acquire()) {
    case StoreLock::Result::Acquired:
      return std::nullopt;
    case StoreLock::Result::InUse:
      return Failure{InUse(path, lock.InUseMessage()), StoreInUse};
    case StoreLock::Result::Unavailable:
      break;
  }
  return Failure{"Could not check whether another Drawlens uses " + path + ": " +
                 lock.UnavailableMessage() + "."};
}

int Fail(const std::string& message, int status = ReadOrWriteFailed) {
  std::cerr << "drawlens: " << message << '\n';
  return status;
}

// A write that failed because another program's connection holds the store is
// told apart from one the disk refused.
int WriteFailureStatus(const std::string& error) {
  return error.find(LockedByAnotherProgram) != std::string::npos ? StoreInUse : ReadOrWriteFailed;
}

// One closing mark: a message that asks a question or ends a sentence keeps its own.
std::string Sentence(std::string text) {
  if (!text.empty() && text.back() != '.' && text.back() != '?' && text.back() != '!') text += '.';
  return text;
}

std::string LastDrawText(const DrawHistory& history) {
  const int last = history.DrawCount - 1;
  return DateTextOf(DateOfArchiveDraw(history, last)) + " (" +
         IsoDrawingText(CalendarOf(history), history.Origin + last) + ")";
}

// The store an import writes, as it is now.
struct Target {
  // RunImport keeps this object until the command ends, so the lock that comes with store or lock
  // covers the whole write.
  std::string path;
  bool exists = false;
  bool csv = false;
  DrawHistory history;  // what the program shows: the sample while the user has no store
  std::unique_ptr<DrawStore> store;  // when it exists and may be written, with its lock
  std::unique_ptr<StoreLock> lock;   // the lock of one that is yet to be made
};

std::optional<Failure> OpenTarget(const StoreArguments& args, const Game& game, Target& target) {
  target.path = args.history ? *args.history : DefaultStorePath(game);
  std::error_code ec;
  target.exists = std::filesystem::exists(target.path, ec);
  // The user's own store is always a database, whatever a damaged file looks like.
  target.csv = args.history && IsCsvHistoryPath(target.path);
  // An undo reads its copy through the store, so it opens the store even to only look.
  const bool writable = !args.dryRun || args.undo || args.redo;
  if (!target.exists) {
    // The default game's own store starts from the sample; any other from no draws.
    target.history = !args.history && IsLittleLotto(game)
                         ? EmbeddedHistory()
                         : HistoryFromArchive({}, CalendarFor(game), 0);
    if (!writable) return std::nullopt;
    target.lock = std::make_unique<StoreLock>(target.path);
    return HoldStoreLock(*target.lock, target.path);
  }
  OpenedHistory opened =
      OpenHistory(args.history, writable ? HistoryUse::Save : HistoryUse::ReadOnly, game);
  const int status = opened.contentsRefused ? FileRefused : WriteFailureStatus(opened.error);
  if (!opened.history) return Failure{opened.error, status};
  if (writable && !opened.store) return Failure{opened.error, status};
  // Refused before anything is read or copied; the store's own lock is held from here on.
  if (!opened.inUse.empty()) return Failure{InUse(target.path, opened.inUse), StoreInUse};
  target.history = std::move(*opened.history);
  target.store = std::move(opened.store);
  return std::nullopt;
}

// A store made for the first import: nothing to keep a copy of.
std::optional<std::string> CreateTarget(const Target& target, const DrawHistory& history,
                                        const std::string& resultsPath) {
  if (target.csv) return CsvDrawStore(target.path, history).ReplaceAll(history);
  const std::string folder = std::filesystem::path(target.path).parent_path().string();
  if (!folder.empty() && !QDir().mkpath(QString::fromStdString(folder)))
    return "The folder " + folder + " for the draw store " + target.path + " could not be made.";
  std::error_code ec;
  const std::string file = resultsPath == StandardInputName
                               ? std::string("standard input")
                               : std::filesystem::absolute(resultsPath, ec).string();
  SqliteDrawStore::Opened created =
      SqliteDrawStore::Create(target.path, history, ImportNote{file, LocalTimeText()});
  if (!created.store) return created.error;
  return std::nullopt;
}

int RunUndo(const StoreArguments& args, Target& target) {
  const char* what = args.redo ? "redo" : "undo";
  if (!target.exists)
    return Fail("There is no draw store " + target.path + " yet, so there is no import to " + what +
                ".");
  const UndoPlan plan = PlanUndo(*target.store, target.history, args.redo);
  if (!plan.history) return Fail(Sentence(plan.problem) + " Nothing was changed.");
  if (plan.alreadyBack) {
    std::cout << target.path << ": the history is already as it was before the last import, "
              << UndoSummary(plan) << "; nothing was changed.\n";
    return 0;
  }
  if (args.dryRun) {
    std::cout << target.path << ": the " << what << " would "
              << (plan.step ? (args.redo ? "put back " : "take back ") : "put back ")
              << UndoSummary(plan) << "; nothing was written (--dry-run).\n";
    return 0;
  }
  const ImportWritten written = WriteUndo(*target.store, plan);
  if (written.error)
    return Fail(Sentence(*written.error) + " Nothing was changed.",
                WriteFailureStatus(*written.error));
  if (plan.step)
    std::cout << target.path << ": " << (args.redo ? "redid " : "undid ") << UndoSummary(plan)
              << ".\n";
  else
    std::cout << target.path << ": put back " << UndoSummary(plan)
              << (written.copy.empty() ? ""
                                       : "; the history it replaced is kept in " + written.copy)
              << ".\n";
  return 0;
}

std::string RefusalAdvice(const ImportPlan& plan) {
  // No conflicts means the plan was refused for another reason, which a --prefer option would not
  // settle.
  if (plan.conflicts.empty()) return "Nothing was imported.";
  // Differences from the sample are no reason to choose a side, so the advice is a plain import
  // that replaces it.
  if (plan.storedIsSample) return "Nothing was written. Use drawlens import " + plan.file + ".";
  return "Nothing was written. To take the file's numbers add --prefer-file; to keep the stored "
         "ones add --prefer-stored.";
}

// The game --game names, or the last one used; none when the command ends here.
std::optional<Game> ChosenGame(const GameRegistry& registry, const StoreArguments& args,
                               const char* command, int& status) {
  const GameRegistry::Choice choice = registry.Choose(args.game);
  if (choice.game) return *choice.game;
  std::cerr << "drawlens " << command << ": " << choice.error << '\n';
  status = WrongCommandLine;
  return std::nullopt;
}

int Import(const StoreArguments& args, const Game& game) {
  // Reading needs no lock: SQLite lets a reader in beside a running Drawlens.
  // Writing takes the lock of the store written, and of that store alone.
  Target target;
  if (std::optional<Failure> failure = OpenTarget(args, game, target))
    return Fail(Sentence(failure->message) +
                    (args.undo || args.redo ? " Nothing was changed." : " Nothing was imported."),
                failure->status);
  if (args.undo || args.redo) return RunUndo(args, target);

  const ResultsRead read = ReadResultsFile(*args.file, {}, CalendarOf(target.history));
  const std::string name = *args.file == StandardInputName ? "standard input" : *args.file;
  const ImportPlan plan =
      PlanImport(read, name, args.update ? ImportKind::Update : ImportKind::Replace,
                 args.preference, target.history, IsSampleHistory(target.history));
  if (plan.Refused())
    return Fail(Sentence(RefusalText(plan)) + "\n" + RefusalAdvice(plan),
                read.unread                                       ? ReadOrWriteFailed
                : !plan.conflicts.empty() && !plan.storedIsSample ? UpdateConflicts
                                                                  : FileRefused);
  if (args.dryRun) {
    std::cout << PlanSummary(plan, Stage::Planned) << "; nothing was written (--dry-run).\n";
    return 0;
  }
  if (!plan.Writes() && target.exists) {
    std::cout << PlanSummary(plan, Stage::Done)
              << "; the history is already up to date, nothing was written.\n";
    return 0;
  }
  if (!target.exists) {
    if (std::optional<std::string> error = CreateTarget(target, *plan.result, *args.file))
      return Fail(Sentence(*error) + " Nothing was imported.", WriteFailureStatus(*error));
    std::cout << PlanSummary(plan, Stage::Done) << "; the draw store " << target.path
              << " was made for it.\n";
    return 0;
  }
  const ImportWritten written = WriteImport(*target.store, plan, *args.file,
                                            args.update ? ImportKind::Update : ImportKind::Replace);
  if (written.error)
    return Fail(Sentence(*written.error) + " Nothing was imported.",
                WriteFailureStatus(*written.error));
  if (written.copy.empty())
    std::cout << PlanSummary(plan, Stage::Done) << "; drawlens import --undo takes it back.\n";
  else
    std::cout << PlanSummary(plan, Stage::Done) << "; the previous history is kept in "
              << written.copy << ".\n";
  // What the drawings brought did for the tickets kept in the store.
  if (const std::string news = TicketNewsOfWrite(target.path, target.history, *plan.result);
      !news.empty())
    std::cout << news << '\n';
  return 0;
}

int Export(const StoreArguments& args, const Game& game) {
  // Only reads, so a running Drawlens does not stand in its way.
  OpenedHistory opened = OpenHistory(args.history, HistoryUse::ReadOnly, game);
  if (!opened.history)
    return Fail(Sentence(opened.error), opened.contentsRefused ? FileRefused : ReadOrWriteFailed);
  const DrawHistory& history = *opened.history;
  const std::string text = ExportHistoryCsv(history);
  if (!args.file || *args.file == "-") {
    std::cout << text << std::flush;
    return std::cout ? 0 : Fail("The history could not be written to standard output.");
  }
  // A running Drawlens may have the file open as its history.
  const PathKind kind = KindOf(*args.file);
  // Refused before anything else: a FIFO would wait for a reader.
  if (std::optional<std::string> notAFile = NotAFile(kind))
    return Fail("The history could not be written to " + *args.file + ": " + *notAFile +
                (kind == PathKind::Device || kind == PathKind::Fifo
                     ? " To write to standard output, give - or no file name."
                     : ""));
  StoreLock fileLock(*args.file);
  if (std::optional<Failure> failure = HoldStoreLock(fileLock, *args.file))
    return Fail(failure->message, failure->status);
  // Written beside the file and renamed over it, so a failed export leaves the old file.
  if (std::optional<std::string> error = CsvDrawStore::WriteFile(*args.file, text))
    return Fail("The history could not be written to " + *args.file + ": " + *error);
  std::cout << "Exported " << history.DrawCount << " draws to " << *args.file << "; the last is "
            << LastDrawText(history) << ".\n";
  return 0;
}

// What import and export do before their own work: the application, the
// command line with its help and its errors, and the game it names. `command`
// runs only when all of that went well.
template <typename Command>
int WithStoreCommandLine(int argc, char** argv, bool import, Command command) {
  QCoreApplication::setApplicationName(QStringLiteral("drawlens"));
  QCoreApplication app(argc, argv);
  const StoreArguments args = ParseStoreArguments(argc, argv, import);
  const std::string_view usage = import ? ImportUsage : ExportUsage;
  const char* name = import ? "import" : "export";
  if (args.help) {
    std::cout << usage << Help;
    return 0;
  }
  if (!args.error.empty()) {
    std::cerr << "drawlens " << name << ": " << args.error << '\n' << usage;
    return WrongCommandLine;
  }
  GameRegistry registry;
  if (std::optional<std::string> damage = registry.Load()) return Fail(*damage);
  int status = 0;
  const std::optional<Game> game = ChosenGame(registry, args, name, status);
  if (!game) return status;
  return command(args, *game, registry);
}

}  // namespace

int RunImport(int argc, char** argv) {
  return WithStoreCommandLine(
      argc, argv, true, [](const StoreArguments& args, const Game& game, GameRegistry& registry) {
        const int status = Import(args, game);
        // Working on a game's own store is using the game; a --history file is not.
        if (status == 0 && !args.dryRun && !args.history)
          if (std::optional<std::string> error = registry.RecordUse(game.id))
            std::cerr << "drawlens: " << *error << " " << game.name
                      << " could not be made the game Drawlens opens with.\n";
        return status;
      });
}

int RunExport(int argc, char** argv) {
  return WithStoreCommandLine(argc, argv, false,
                              [](const StoreArguments& args, const Game& game, GameRegistry&) {
                                return Export(args, game);
                              });
}
