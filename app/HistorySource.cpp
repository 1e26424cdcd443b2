#include "app/HistorySource.h"

#include <filesystem>

#include <QDir>
#include <QString>

#include "app/GuardedDrawStore.h"
#include "app/StoreLocation.h"
#include "app/StoreLock.h"
#include "store/CsvDrawStore.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/PathKind.h"
#include "store/ResultsReader.h"
#include "store/SqliteDrawStore.h"
#include "store/SqliteStoreCheck.h"

namespace {

OpenedHistory Failed(std::string error) {
  OpenedHistory opened;
  opened.error = std::move(error);
  return opened;
}

std::string SourceOf(const DrawHistory& history, const std::optional<ImportNote>& note,
                     const std::string& path) {
  if (IsSampleHistory(history)) return "sample";
  if (note) return note->file + " (imported " + note->when + ")";
  return path;
}

OpenedHistory OpenCsv(const std::string& path, HistoryUse use, const Game& game) {
  const std::shared_ptr<const GameCalendar> calendar = CalendarFor(game);
  const std::string name = path == StandardInputName ? "standard input" : path;
  const ResultsRead read = ReadResultsFile(path, {}, *calendar);
  HistoryLoad load = HistoryFromResults(read, name, calendar);
  if (!load.history) {
    OpenedHistory failed = Failed(std::move(load.error));
    failed.contentsRefused = !read.unread;
    return failed;
  }
  OpenedHistory opened;
  // A history read from standard input is there only once; nothing can be saved to it.
  const bool regular = KindOf(path) == PathKind::RegularFile;
  if (use == HistoryUse::Save && regular) {
    if (IsDrawlensHistoryFile(path, calendar))
      opened.store = std::make_unique<CsvDrawStore>(path, *load.history);
    else
      opened.error = path + " is not in Drawlens's own format (the header " +
                     HistoryHeaderOf(game) +
                     ", then one drawing a line, each the one after the last), so it is only "
                     "read: nothing is saved or imported into it. drawlens import " +
                     path + " makes it your own history.";
  }
  opened.source = SourceOf(*load.history, std::nullopt, name);
  opened.history = std::move(load.history);
  return opened;
}

OpenedHistory FromStore(SqliteDrawStore::Opened store) {
  if (!store.store) return Failed(std::move(store.error));
  OpenedHistory opened;
  opened.source = SourceOf(*store.history, store.store->LastImport(), store.store->Location());
  opened.history = std::move(store.history);
  opened.store = std::move(store.store);
  return opened;
}

OpenedHistory OpenUnguarded(const std::optional<std::string>& historyPath, HistoryUse use,
                            const Game& game) {
  if (historyPath && IsCsvHistoryPath(*historyPath)) return OpenCsv(*historyPath, use, game);
  const std::string path = historyPath ? *historyPath : DefaultStorePath(game);
  // Refused before anything opens it: a FIFO would wait for a writer.
  if (std::optional<std::string> notAFile = NotAFile(KindOf(path)))
    return Failed(StoreName(path) + " cannot be opened: " + *notAFile);
  std::error_code ec;
  if (historyPath || std::filesystem::exists(path, ec)) {
    if (use == HistoryUse::Save)
      return FromStore(SqliteDrawStore::Open(path, SqliteDrawStore::Access::ReadWrite, game));
    // A read-only use lets the connection go at once.
    StoredCopy read = SqliteDrawStore::Read(path, game);
    if (!read.history) return Failed(std::move(read.error));
    OpenedHistory opened;
    opened.source = SourceOf(*read.history, read.note, path);
    opened.history = std::move(read.history);
    return opened;
  }

  if (game.id != LittleLotto().id)
    return Failed("There are no drawings of " + game.name + " yet (" + path +
                  " does not exist): import a results file of the game first, with Data > "
                  "Import Results... or drawlens import --game " +
                  game.id + " FILE.");
  // No store of the user's yet: reading needs none; saving makes it from the
  // embedded history.
  if (use == HistoryUse::ReadOnly) {
    OpenedHistory opened;
    opened.history = EmbeddedHistory();
    opened.source = "sample";
    return opened;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!QDir().mkpath(QString::fromStdString(folder)))
    return Failed("The folder " + folder + " for the draw store " + path + " could not be made.");
  return FromStore(SqliteDrawStore::Create(path, EmbeddedHistory()));
}

}  // namespace

OpenedHistory OpenHistory(const std::optional<std::string>& historyPath, HistoryUse use,
                          const Game& game) {
  if (use == HistoryUse::ReadOnly) return OpenUnguarded(historyPath, use, game);
  // Taken before the store is read (or made), so that no other Drawlens writes
  // it in between; when another holds it, the first save tries again.
  auto lock = std::make_unique<StoreLock>(historyPath ? *historyPath : DefaultStorePath(game));
  const bool inUse = lock->Acquire() == StoreLock::Result::InUse;
  OpenedHistory opened = OpenUnguarded(historyPath, use, game);
  if (!opened.store) return opened;
  if (inUse) opened.inUse = lock->InUseMessage();
  opened.store = std::make_unique<GuardedDrawStore>(std::move(lock), std::move(opened.store));
  return opened;
}
