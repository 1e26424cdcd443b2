#include "store/SqliteDrawStore.h"

#include <sqlite3.h>

#include <utility>

#include "store/JournalWrites.h"
#include "store/PackedDraws.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFileMaking.h"
#include "store/StoreFormat.h"
#include "store/StoreReadBack.h"
#include "store/StoreRules.h"
#include "store/StoreTables.h"

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

}  // namespace

SqliteDrawStore::Opened SqliteDrawStore::Open(const std::string& path, Access access,
                                              const Game& expected) {
  Opened opened;
  // A store the user may only read is still opened, for reading; saves say why they fail.
  std::optional<std::string> readOnly =
      access == Access::ReadWrite ? ReadOnlyReason(path)
                                  : std::optional<std::string>("it is open only for reading.");
  const bool writable = !readOnly;
  CheckedStore checked = OpenCheckedStore(path, expected, writable);
  HistoryLoad& load = checked.load;
  if (!load.history) {
    opened.error = std::move(load.error);
    return opened;
  }
  // The connection of the checks when it is the one this use needs; a reading one is.
  Connection db = std::move(checked.db);
  if (writable && checked.flags != SQLITE_OPEN_READWRITE) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    db = Connection(raw, &sqlite3_close);
    if (rc != SQLITE_OK) {
      opened.error = DescribeStoreFailure(rc, db.get(), path);
      return opened;
    }
  }
  sqlite3_extended_result_codes(db.get(), 1);
  if (writable && sqlite3_db_readonly(db.get(), "main") == 1)
    readOnly = "it is read-only; make it writable (chmod u+w " + path + ") and open it again.";
  if (writable && !readOnly) {
    if (std::optional<std::string> error = WriteConnectionSettings(db.get(), path)) {
      opened.error = std::move(*error);
      return opened;
    }
  } else {
    sqlite3_busy_timeout(db.get(), StoreFormat::BusyTimeoutMs);
  }
  const std::optional<std::int64_t> version = StoreVersion(db.get());
  opened.store.reset(new SqliteDrawStore(path, db.release(), load.history->DrawArchive));
  opened.store->calendar_ = load.history->Calendar ? load.history->Calendar : LittleLottoCalendar();
  opened.store->historyCalendar_ = load.history->Calendar;
  opened.store->origin_ = load.history->Origin;
  opened.store->version_ = static_cast<int>(version.value_or(StoreFormat::FirstVersion));
  opened.store->readOnly_ = std::move(readOnly);
  // The check read the draws from the copy: it is there, and need not be read again.
  if (!opened.store->readOnly_ && !checked.fromCopy) {
    if (std::optional<std::string> error = opened.store->MakeCopyIfMissing()) {
      opened.store.reset();
      opened.error = std::move(*error);
      return opened;
    }
  }
  opened.history = std::move(load.history);
  return opened;
}

SqliteDrawStore::Opened SqliteDrawStore::Create(const std::string& path, const DrawHistory& from,
                                                const std::optional<ImportNote>& note) {
  Opened opened;
  if (std::optional<std::string> error = MakeStoreFile(path, from, note)) {
    opened.error = std::move(*error);
    return opened;
  }
  opened = Open(path, Access::ReadWrite, GameOf(from));
  // Just written whole, by this program.
  if (opened.store) opened.store->verified_ = true;
  return opened;
}

SqliteDrawStore::~SqliteDrawStore() {
  sqlite3_close(db_);
}

HistoryLoad SqliteDrawStore::LoadHistory() const {
  return ReadStoredDraws(db_, path_, DrawSource::Rows, calendar_);
}

std::optional<std::string> SqliteDrawStore::Verify() {
  if (std::optional<std::string> problem = IntegrityProblem(db_))
    return StoreName(path_) + " cannot be used: " + *problem + ".";
  verified_ = true;
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::VerifyBeforeWriting() {
  if (verified_) return std::nullopt;
  std::optional<std::string> problem = IntegrityProblem(db_);
  if (!problem) verified_ = true;
  return problem;
}

std::optional<std::string> SqliteDrawStore::MakeCopyIfMissing() {
  PackedDraws packed = ReadPackedDraws(db_, ShapeOf(calendar_->Rules()), PackedLayoutOf(version_));
  // A copy there but not of the draws the check read (one draw short, say) is made again too.
  if (packed.rc != SQLITE_OK || (packed.draws && *packed.draws == archive_)) return std::nullopt;
  // Without the copy (a store of an older Drawlens, or changed by another
  // program) every start would read the rows; it is made once, now. Only damage
  // that the full check finds keeps the store from being used.
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return std::nullopt;
  if (std::optional<std::string> problem = VerifyBeforeWriting()) {
    Exec(db_, "ROLLBACK", rc);
    return StoreName(path_) + " cannot be used: " + *problem + ".";
  }
  // Blocks left of a copy that does not cover the rows may not follow them either.
  if (!CheckUnchanged() && DropPackedDraws(db_, PackedLayoutOf(version_)) == SQLITE_OK &&
      WritePackedDraws(db_, archive_, ShapeOf(calendar_->Rules()), PackedLayoutOf(version_),
                       origin_) == SQLITE_OK &&
      Exec(db_, "COMMIT", rc))
    return std::nullopt;
  Exec(db_, "ROLLBACK", rc);
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::SaveDraw(int index, const Draw& draw) {
  const std::string failed = SaveDrawFailed(path_);
  const Game& game = calendar_->Rules();
  if (std::optional<std::string> error = CheckDrawToSave(draw, game)) return failed + *error;
  if (readOnly_) return failed + *readOnly_;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + StoreFailureReason(rc, db_) + ".";
  auto abandon = [&](std::string why) {
    int ignored = SQLITE_OK;
    Exec(db_, "ROLLBACK", ignored);
    return failed + why;
  };
  if (std::optional<std::string> problem = VerifyBeforeWriting()) return abandon(*problem + ".");
  if (std::optional<std::string> error = CheckUnchanged()) return abandon(std::move(*error));
  const auto drawCount = static_cast<std::int64_t>(archive_.size());
  if (std::optional<std::string> error =
          CheckSaveIndex(index, drawCount, SaveTarget::Store, calendar_->Count() - origin_))
    return abandon(std::move(*error));
  rc = InsertDraws(db_, game, {&draw, 1}, std::int64_t{origin_} + index);
  if (rc != SQLITE_DONE) return abandon(StoreFailureReason(rc, db_) + ".");
  // A drawing saved by hand is a write after any undo: nothing is left to redo.
  if (::HasJournal(db_) && (rc = DropRedo(db_)) != SQLITE_OK)
    return abandon(StoreFailureReason(rc, db_) + ".");
  std::vector<Draw> archive = archive_;
  if (index == drawCount)
    archive.push_back(draw);
  else
    archive[static_cast<std::size_t>(index)] = draw;
  rc = WritePackedDraws(db_, archive, ShapeOf(game), PackedLayoutOf(version_), origin_);
  if (rc != SQLITE_OK) return abandon(StoreFailureReason(rc, db_) + ".");
  if (std::optional<std::string> problem = ReadBackProblem(db_, path_, calendar_, archive, origin_))
    return abandon(std::move(*problem));
  if (!Exec(db_, "COMMIT", rc)) return abandon(StoreFailureReason(rc, db_) + ".");
  archive_ = std::move(archive);
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::ReplaceAll(const DrawHistory& history) {
  return Replace(history, nullptr, nullptr);
}

std::optional<std::string> SqliteDrawStore::ReplaceHistory(const DrawHistory& history,
                                                           const std::optional<ImportNote>& note) {
  return Replace(history, &note, nullptr);
}

std::optional<std::string> SqliteDrawStore::WriteStep(const JournalStep& step) {
  if (!step.history || !step.entry) return ReplaceAllFailed(path_) + step.problem;
  return Replace(*step.history, nullptr, &step);
}

std::optional<std::string> SqliteDrawStore::Replace(const DrawHistory& history,
                                                    const std::optional<ImportNote>* note,
                                                    const JournalStep* step) {
  const std::string failed = ReplaceAllFailed(path_);
  const Game& game = calendar_->Rules();
  const std::optional<std::string> difference = RuleDifference(game, GameOf(history));
  // An import, update or undo is journaled; a store of the first version moves
  // to the version that keeps the journal (and records where its history
  // starts) in the transaction of the write.
  const bool journaled = step != nullptr || (note != nullptr && note->has_value());
  const bool moves = version_ < StoreFormat::GameVersion && (history.Origin != 0 || journaled);
  // A plain replacement rewrites every row, whatever the store held; the others
  // write only the drawings they change.
  const bool whole = moves || (note == nullptr && step == nullptr);
  // A plain replacement writes every row and keeps no journal: it needs no difference.
  const std::vector<JournalRow> rows =
      step != nullptr       ? step->rows
      : whole && !journaled ? std::vector<JournalRow>{}
                            : DiffOf(archive_, origin_, history.DrawArchive, history.Origin);
  // The drawings an import leaves as they are were checked when the store was
  // read; an append then costs the same whatever the length of the history.
  std::vector<std::size_t> changed;
  for (const JournalRow& row : rows)
    if (row.after) changed.push_back(static_cast<std::size_t>(row.index - history.Origin));
  const bool onlyChanged = !whole && step == nullptr && !difference;
  if (std::optional<std::string> error =
          onlyChanged ? CheckChangedDraws(history, changed) : CheckHistory(history))
    return failed + *error;
  if (difference)
    return failed + "it holds the drawings of " + game.name + ", and the history's game " +
           GameOf(history).name + " differs from it in " + *difference + ".";
  if (readOnly_) return failed + *readOnly_;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + StoreFailureReason(rc, db_) + ".";
  if (std::optional<std::string> problem = VerifyBeforeWriting()) {
    Exec(db_, "ROLLBACK", rc);
    return failed + *problem + ".";
  }
  std::string why;
  // An import was worked out from the history as read; one over draws another
  // program has changed since would undo that program's work.
  if (note != nullptr || step != nullptr)
    if (std::optional<std::string> error = CheckUnchanged()) {
      Exec(db_, "ROLLBACK", rc);
      return failed + *error;
    }
  bool written =
      whole ? (moves ? MoveToGameVersion(db_, history, rc) : Exec(db_, "DELETE FROM draws", rc)) &&
                  (rc = InsertDraws(db_, game, history.DrawArchive, history.Origin)) == SQLITE_DONE
            : WriteRows(db_, game, rows, rc);
  if (written && journaled) written = WriteJournal(db_, rows, note, step, rc);
  if (written) {
    rc = WritePackedDraws(db_, history.DrawArchive, ShapeOf(game),
                          PackedLayoutOf(moves ? StoreFormat::GameVersion : version_),
                          history.Origin);
    written = rc == SQLITE_OK;
  }
  // A copy put back by an undo is no import: the store has no note of one then.
  if (written && note != nullptr)
    written =
        WriteNote(db_, note->has_value() && (*note)->kind == "undo" ? std::nullopt : *note, rc);
  const int version = moves ? StoreFormat::GameVersion : version_;
  if (written)
    if (std::optional<std::string> problem =
            whole ? ReadBackProblem(db_, path_, calendar_, history.DrawArchive, history.Origin)
                  : ChangedRowsProblem(db_, version, rows, history.Origin, history.DrawCount))
      why = std::move(*problem);
  // Read while the transaction keeps every other writer out; this connection's
  // own commit does not move it.
  const std::optional<std::int64_t> dataVersion = written ? DataVersion(db_) : std::nullopt;
  if (written && why.empty() && Exec(db_, "COMMIT", rc)) {
    version_ = version;
    archive_ = history.DrawArchive;
    origin_ = history.Origin;
    seenVersion_ = dataVersion;
    return std::nullopt;
  }
  if (why.empty()) why = StoreFailureReason(rc, db_) + ".";
  Exec(db_, "ROLLBACK", rc);
  return failed + why;
}

bool SqliteDrawStore::HasJournal() const {
  return ::HasJournal(db_);
}

std::vector<JournalEntry> SqliteDrawStore::Journal() const {
  return ReadJournal(db_);
}

JournalStep SqliteDrawStore::PlanStep(bool redo) const {
  JournalStep step;
  step.redo = redo;
  step.entry = redo ? NextToRedo(db_) : NextToUndo(db_);
  if (!step.entry) {
    step.problem = redo ? "Nothing was undone since the last import into " + path_ +
                              ", so there is nothing to redo."
                        : "The journal of " + path_ + " holds no import left to undo.";
    return step;
  }
  std::vector<JournalRow> rows = ReadJournalRows(db_, step.entry->id);
  if (!redo) rows = Reversed(rows);
  std::optional<AppliedRows> applied = ApplyRows(archive_, origin_, rows);
  if (!applied) {
    step.problem = "The drawings that the " + EntryName(*step.entry) +
                   " wrote have been changed since, so it cannot be " +
                   (redo ? "redone." : "undone.");
    return step;
  }
  step.rows = std::move(rows);
  step.history = HistoryFromArchive(std::move(applied->archive), historyCalendar_, applied->origin);
  return step;
}

static std::optional<ImportNote> LastImportIn(sqlite3* db) {
  SqliteStatement select(db, "SELECT file, at FROM imports LIMIT 1");
  if (select.PrepareResult() != SQLITE_OK || select.Step() != SQLITE_ROW) return std::nullopt;
  return ImportNote{select.Text(0), select.Text(1)};
}

std::optional<ImportNote> SqliteDrawStore::LastImport() const {
  return LastImportIn(db_);
}

StoredCopy SqliteDrawStore::Read(const std::string& path, const Game& expected) {
  CheckedStore checked = OpenCheckedStore(path, expected, false);
  if (!checked.load.history) return {std::nullopt, std::nullopt, std::move(checked.load.error)};
  return {std::move(checked.load.history), LastImportIn(checked.db.get()), {}};
}

StoredCopy SqliteDrawStore::ReadCopy(const std::string& copyPath) const {
  return Read(copyPath, calendar_->Rules());
}

std::optional<std::string> SqliteDrawStore::CheckUnchanged() {
  // Other connections' commits change the data version, this one's do not; the
  // first save compares the draws, since the history was read on another connection.
  const std::optional<std::int64_t> version = DataVersion(db_);
  if (version && seenVersion_ == version) return std::nullopt;
  HistoryLoad stored = ReadStoredDraws(db_, path_, DrawSource::Rows, calendar_);
  if (!stored.history) return stored.error;
  if (stored.history->DrawArchive != archive_ || stored.history->Origin != origin_) {
    // A packed copy that looks current and is not was written by another program;
    // left there, every start would show it again. Nothing else was written yet.
    const PackedLayout layout = PackedLayoutOf(version_);
    PackedDraws packed = ReadPackedDraws(db_, ShapeOf(calendar_->Rules()), layout);
    int rc = SQLITE_OK;
    if (packed.draws && *packed.draws != stored.history->DrawArchive &&
        (rc = DropPackedDraws(db_, layout)) == SQLITE_OK)
      Exec(db_, "COMMIT", rc);
    return ChangedSinceRead();
  }
  seenVersion_ = version;
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::BackupTo(const std::string& copyPath) const {
  if (std::optional<std::string> why = CopyDatabase(db_, copyPath))
    return "The copy " + copyPath + " of " + path_ + " could not be made: " + *why;
  return std::nullopt;
}
