#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "store/DrawStore.h"
#include "store/HistoryFile.h"

struct sqlite3;

// The user's draws in an SQLite database: one row per archive index, checked
// by the schema and again on every load, and by SQLite's full integrity check
// before the first write of each connection. A store that fails any check is
// only ever read, never written. A save first checks that the store still
// holds the history it was opened with, so that it never undoes what another
// program wrote.
class SqliteDrawStore : public DrawStore {
 public:
  enum class Access { ReadOnly, ReadWrite };

  struct Opened {
    std::unique_ptr<SqliteDrawStore> store;  // null when it could not be opened
    std::optional<DrawHistory> history;      // the history as read while checking
    std::string error;                       // what is wrong and where the file is
  };

  // Checks an existing store on a read-only connection (a Drawlens store of a
  // known version, every draw, the game `expected`'s rules) and only then, for
  // ReadWrite, opens it for writing. A store that cannot be written (a
  // read-only file, folder or mount) is opened for reading, and saves say why
  // they fail and what to do. A store of the first version holds the default
  // game's drawings from its first drawing on.
  static Opened Open(const std::string& path, Access access = Access::ReadWrite,
                     const Game& expected = LittleLotto());
  // The history and last import of a store checked as Open checks it, and let
  // go: for a use that only reads, without a store and its copy of the draws.
  static StoredCopy Read(const std::string& path, const Game& expected = LittleLotto());
  // A new store holding `from`, written beside `path` in one transaction and
  // then renamed to it, so an interrupted creation leaves no store behind. It
  // records the history's game and first drawing; the default game's history
  // from its first drawing is stored in the first version.
  static Opened Create(const std::string& path, const DrawHistory& from,
                       const std::optional<ImportNote>& note = std::nullopt);

  ~SqliteDrawStore() override;
  SqliteDrawStore(const SqliteDrawStore&) = delete;
  SqliteDrawStore& operator=(const SqliteDrawStore&) = delete;

  // Reads every draw with the checks of Open.
  HistoryLoad LoadHistory() const;
  // SQLite's full integrity check, which Open leaves out: what is wrong, or
  // nothing. The first write of each connection runs it first.
  std::optional<std::string> Verify();
  // Replaces an existing draw or appends the one after the last, in one transaction,
  // read back before it is committed.
  std::optional<std::string> SaveDraw(int index, const Draw& draw) override;
  // Replaces the whole history in one transaction, read back before it is committed.
  // The history is of the store's game; in a store of the first version it starts
  // at the game's first drawing.
  std::optional<std::string> ReplaceAll(const DrawHistory& history);
  // A consistent copy of the store as a new file.
  std::optional<std::string> BackupTo(const std::string& copyPath) const;
  std::string Location() const override { return path_; }
  // Why nothing can be written to it, with what to do; nothing when it can be.
  const std::optional<std::string>& WhyReadOnly() const { return readOnly_; }

  // The draws and the note of the last import, in one transaction, refused when
  // another program has changed the draws since they were read.
  std::optional<std::string> ReplaceHistory(const DrawHistory& history,
                                            const std::optional<ImportNote>& note) override;
  std::optional<std::string> KeepCopy(const std::string& copyPath) const override {
    return BackupTo(copyPath);
  }
  StoredCopy ReadCopy(const std::string& copyPath) const override;
  std::optional<ImportNote> LastImport() const override;

  // The journal: every import and update is an entry with the drawings it
  // changed, written with them; an undo takes back the newest one still
  // written, a redo puts back the one undone last, until something else writes.
  // It keeps the last JournalLimit imports.
  bool KeepsJournal() const override { return true; }
  bool HasJournal() const override;
  std::vector<JournalEntry> Journal() const override;
  JournalStep PlanStep(bool redo) const override;
  std::optional<std::string> WriteStep(const JournalStep& step) override;

 private:
  SqliteDrawStore(std::string path, sqlite3* db, std::vector<Draw> archive)
      : path_(std::move(path)), db_(db), archive_(std::move(archive)) {}
  std::optional<std::string> Replace(const DrawHistory& history,
                                     const std::optional<ImportNote>* note,
                                     const JournalStep* step);

  // Inside a write transaction, before anything is written: the draws are still
  // those read, or the message says not; a packed copy found wrong on the way is
  // dropped, and that transaction committed.
  std::optional<std::string> CheckUnchanged();
  // The integrity check a write needs first, in the write's transaction.
  std::optional<std::string> VerifyBeforeWriting();
  // Makes the packed copy of a store that has none; only the full check's
  // finding that it is damaged is returned.
  std::optional<std::string> MakeCopyIfMissing();

  std::string path_;
  sqlite3* db_;
  std::vector<Draw> archive_;  // what the store holds as far as this program knows
  std::shared_ptr<const GameCalendar> calendar_;         // of the store's game
  std::shared_ptr<const GameCalendar> historyCalendar_;  // as its histories have it
  int origin_ = 0;                                       // the calendar index of archive_[0]
  int version_ = 1;
  std::optional<std::string> readOnly_;
  std::optional<std::int64_t> seenVersion_;  // PRAGMA data_version when archive_ was last checked
  bool verified_ = false;
};
