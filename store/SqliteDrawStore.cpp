#include "store/SqliteDrawStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <utility>

#include "store/PackedDraws.h"
#include "store/SqliteStatement.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFormat.h"
#include "store/StoreRules.h"

namespace {

constexpr const char* Schema =
    "CREATE TABLE draws ("
    " idx INTEGER PRIMARY KEY CHECK (idx BETWEEN 0 AND 16437),"
    " n1 INTEGER NOT NULL CHECK (n1 BETWEEN 1 AND 30),"
    " n2 INTEGER NOT NULL CHECK (n2 BETWEEN 1 AND 30),"
    " n3 INTEGER NOT NULL CHECK (n3 BETWEEN 1 AND 30),"
    " n4 INTEGER NOT NULL CHECK (n4 BETWEEN 1 AND 30),"
    " n5 INTEGER NOT NULL CHECK (n5 BETWEEN 1 AND 30),"
    " CHECK (n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5)"
    ") STRICT";

constexpr const char* InsertDraw =
    "INSERT INTO draws (idx, n1, n2, n3, n4, n5) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (idx) DO UPDATE SET n1 = excluded.n1, n2 = excluded.n2,"
    " n3 = excluded.n3, n4 = excluded.n4, n5 = excluded.n5";

// The last import's results file and time. Stores made before it have no such
// table, so it is made by the first write that keeps a note.
constexpr const char* ImportsTable =
    "CREATE TABLE IF NOT EXISTS imports (file TEXT NOT NULL, at TEXT NOT NULL) STRICT";

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Writes `draws` at archive indexes `firstIndex` on, replacing any draw there.
// Returns SQLITE_DONE, or the code of the first insert that failed.
int InsertDraws(sqlite3* db, std::span<const Draw> draws, std::int64_t firstIndex = 0) {
  SqliteStatement insert(db, InsertDraw);
  int rc = SQLITE_DONE;
  for (std::size_t k = 0; rc == SQLITE_DONE && k < draws.size(); ++k) {
    insert.Bind(1, firstIndex + static_cast<std::int64_t>(k));
    for (int n = 0; n < 5; ++n) insert.Bind(n + 2, draws[k].numbers[n]);
    rc = insert.Step();
    insert.Reset();
  }
  return rc;
}

bool WriteNote(sqlite3* db, const std::optional<ImportNote>& note, int& rc) {
  rc = sqlite3_exec(db, ImportsTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "DELETE FROM imports", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK || !note) return rc == SQLITE_OK;
  sqlite3_stmt* insert = nullptr;
  rc = sqlite3_prepare_v2(db, "INSERT INTO imports (file, at) VALUES (?1, ?2)", -1, &insert,
                          nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(insert, 1, note->file.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, note->when.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(insert);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(insert);
  return rc == SQLITE_OK;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
  rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

std::string ParentDirectory(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? std::string(".") : parent;
}

bool SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool MarkedReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;
  // Root may write anyway; a file without write permission is still meant to stay as it is.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<std::string> WriteConnectionSettings(sqlite3* db, const std::string& path) {
  int rc = SQLITE_OK;
  sqlite3_busy_timeout(db, StoreFormat::BusyTimeoutMs);
  // A rollback journal keeps the store one file; EXTRA also syncs the
  // directory when the journal goes, so a reported save survives power loss.
  if (!Exec(db, "PRAGMA journal_mode = DELETE", rc) || !Exec(db, "PRAGMA synchronous = EXTRA", rc))
    return DescribeStoreFailure(rc, db, path);
  return std::nullopt;
}

}  // namespace

SqliteDrawStore::Opened SqliteDrawStore::Open(const std::string& path, Access access) {
  Opened opened;
  HistoryLoad load = CheckStoreFile(path);
  if (!load.history) {
    opened.error = std::move(load.error);
    return opened;
  }
  const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    SQLITE_OPEN_NOMUTEX;
  if (access == Access::ReadWrite) {
    if (MarkedReadOnly(path)) {
      opened.error = StoreName(path) + " is read-only, so draws cannot be saved to it.";
      return opened;
    }
    const std::string directory = ParentDirectory(path);
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
      opened.error =
          StoreName(path) + " cannot be saved to: its folder " + directory + " is read-only.";
      return opened;
    }
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc != SQLITE_OK) {
    opened.error = DescribeStoreFailure(rc, db.get(), path);
    return opened;
  }
  if (access == Access::ReadWrite && sqlite3_db_readonly(db.get(), "main") == 1) {
    opened.error = StoreName(path) + " is read-only, so draws cannot be saved to it.";
    return opened;
  }
  if (std::optional<std::string> error = WriteConnectionSettings(db.get(), path)) {
    opened.error = std::move(*error);
    return opened;
  }
  opened.store.reset(new SqliteDrawStore(path, db.release()));
  if (access == Access::ReadWrite) {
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
  if (std::optional<std::string> error = CheckArchive(from.DrawArchive)) {
    opened.error = "The draw store " + path + " was not made: " + *error;
    return opened;
  }
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    opened.error = StoreName(path) + " already exists.";
    return opened;
  }
  // A leftover of an interrupted creation is never a store; start it afresh.
  const std::string draft = path + ".new";
  std::filesystem::remove(draft, ec);
  std::filesystem::remove(draft + "-journal", ec);

  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(draft.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw, &sqlite3_close);
  const std::string setId = "PRAGMA application_id = " + std::to_string(StoreFormat::ApplicationId);
  const std::string setVersion =
      "PRAGMA user_version = " + std::to_string(StoreFormat::SchemaVersion);
  bool made = rc == SQLITE_OK && !WriteConnectionSettings(db.get(), draft) &&
              Exec(db.get(), "BEGIN IMMEDIATE", rc) && Exec(db.get(), Schema, rc) &&
              Exec(db.get(), setId.c_str(), rc) && Exec(db.get(), setVersion.c_str(), rc);
  if (made) {
    rc = InsertDraws(db.get(), from.DrawArchive);
    made = rc == SQLITE_DONE;
  }
  if (made) {
    rc = WritePackedDraws(db.get(), from.DrawArchive);
    made = rc == SQLITE_OK;
  }
  made = made && (!note || WriteNote(db.get(), note, rc)) && Exec(db.get(), "COMMIT", rc);
  if (!made) {
    opened.error = "The draw store " + path +
                   " could not be made: " + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)) +
                   ".";
    db.reset();
    std::filesystem::remove(draft, ec);
    return opened;
  }
  db.reset();
  if (::rename(draft.c_str(), path.c_str()) != 0 || !SyncDirectory(ParentDirectory(path))) {
    opened.error = "The draw store " + path + " could not be made: " + std::strerror(errno) + ".";
    std::filesystem::remove(draft, ec);
    return opened;
  }
  opened = Open(path, Access::ReadWrite);
  // Just written whole, by this program.
  if (opened.store) opened.store->verified_ = true;
  return opened;
}

SqliteDrawStore::~SqliteDrawStore() {
  sqlite3_close(db_);
}

HistoryLoad SqliteDrawStore::LoadHistory() const {
  return ReadStoredDraws(db_, path_, DrawSource::Rows);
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

std::optional<std::string> SqliteDrawStore::ArchiveForWriting(std::vector<Draw>& archive) {
  // The first write of a connection checks the whole file and goes by the rows;
  // later ones trust the copy that the first made.
  const bool first = !verified_;
  if (std::optional<std::string> problem = VerifyBeforeWriting()) return problem;
  if (!first) {
    PackedDraws packed = ReadPackedDraws(db_);
    if (packed.rc != SQLITE_OK) return StoreFailureReason(packed.rc, db_);
    if (packed.draws) {
      archive = std::move(*packed.draws);
      return std::nullopt;
    }
  }
  HistoryLoad rows = ReadStoredDraws(db_, path_, DrawSource::Rows);
  if (!rows.history) {
    // A full sentence, which the callers end again.
    if (rows.error.ends_with('.')) rows.error.pop_back();
    return "its draws no longer read: " + rows.error;
  }
  archive = std::move(rows.history->DrawArchive);
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::MakeCopyIfMissing() {
  PackedDraws packed = ReadPackedDraws(db_);
  if (packed.rc != SQLITE_OK || packed.draws) return std::nullopt;
  // Without the copy (a store of an older Drawlens, or changed by another
  // program) every start would read the rows; it is made once, now. Only damage
  // that the full check finds keeps the store from being used.
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return std::nullopt;
  if (std::optional<std::string> problem = VerifyBeforeWriting()) {
    Exec(db_, "ROLLBACK", rc);
    return StoreName(path_) + " cannot be used: " + *problem + ".";
  }
  std::vector<Draw> archive;
  if (!ArchiveForWriting(archive) && WritePackedDraws(db_, archive) == SQLITE_OK &&
      Exec(db_, "COMMIT", rc))
    return std::nullopt;
  Exec(db_, "ROLLBACK", rc);
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::SaveDraw(int index, const Draw& draw) {
  const std::string failed = SaveDrawFailed(path_);
  if (std::optional<std::string> error = CheckDrawToSave(draw)) return failed + *error;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + StoreFailureReason(rc, db_) + ".";
  auto abandon = [&](std::string why) {
    int ignored = SQLITE_OK;
    Exec(db_, "ROLLBACK", ignored);
    return failed + why;
  };
  std::vector<Draw> archive;
  if (std::optional<std::string> problem = ArchiveForWriting(archive))
    return abandon(*problem + ".");
  const auto drawCount = static_cast<std::int64_t>(archive.size());
  if (std::optional<std::string> error = CheckSaveIndex(index, drawCount, SaveTarget::Store))
    return abandon(std::move(*error));
  rc = InsertDraws(db_, {&draw, 1}, index);
  if (rc != SQLITE_DONE) return abandon(StoreFailureReason(rc, db_) + ".");
  if (index == drawCount)
    archive.push_back(draw);
  else
    archive[static_cast<std::size_t>(index)] = draw;
  rc = WritePackedDraws(db_, archive);
  if (rc != SQLITE_OK) return abandon(StoreFailureReason(rc, db_) + ".");
  if (!Exec(db_, "COMMIT", rc)) return abandon(StoreFailureReason(rc, db_) + ".");
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::ReplaceAll(const DrawHistory& history) {
  return Replace(history, nullptr);
}

std::optional<std::string> SqliteDrawStore::ReplaceHistory(const DrawHistory& history,
                                                           const std::optional<ImportNote>& note) {
  return Replace(history, &note);
}

std::optional<std::string> SqliteDrawStore::Replace(const DrawHistory& history,
                                                    const std::optional<ImportNote>* note) {
  const std::string failed = ReplaceAllFailed(path_);
  if (std::optional<std::string> error = CheckArchive(history.DrawArchive)) return failed + *error;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + StoreFailureReason(rc, db_) + ".";
  if (std::optional<std::string> problem = VerifyBeforeWriting()) {
    Exec(db_, "ROLLBACK", rc);
    return failed + *problem + ".";
  }
  bool written = Exec(db_, "DELETE FROM draws", rc);
  if (written) {
    rc = InsertDraws(db_, history.DrawArchive);
    written = rc == SQLITE_DONE;
  }
  if (written) {
    rc = WritePackedDraws(db_, history.DrawArchive);
    written = rc == SQLITE_OK;
  }
  if (written && note != nullptr) written = WriteNote(db_, *note, rc);
  if (written && Exec(db_, "COMMIT", rc)) return std::nullopt;
  const std::string why = StoreFailureReason(rc, db_) + ".";
  Exec(db_, "ROLLBACK", rc);
  return failed + why;
}

std::optional<ImportNote> SqliteDrawStore::LastImport() const {
  SqliteStatement select(db_, "SELECT file, at FROM imports LIMIT 1");
  if (select.PrepareResult() != SQLITE_OK || select.Step() != SQLITE_ROW) return std::nullopt;
  return ImportNote{select.Text(0), select.Text(1)};
}

StoredCopy SqliteDrawStore::ReadCopy(const std::string& copyPath) const {
  Opened copy = Open(copyPath, Access::ReadOnly);
  if (!copy.store) return {std::nullopt, std::nullopt, std::move(copy.error)};
  return {std::move(copy.history), copy.store->LastImport(), {}};
}

std::optional<std::string> SqliteDrawStore::BackupTo(const std::string& copyPath) const {
  const std::string failed = "The copy " + copyPath + " of " + path_ + " could not be made: ";
  std::error_code ec;
  if (std::filesystem::exists(copyPath, ec)) return failed + "the file already exists.";
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(copyPath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection copy(raw, &sqlite3_close);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_, "main");
    if (backup == nullptr) {
      rc = sqlite3_errcode(copy.get());
    } else {
      sqlite3_backup_step(backup, -1);
      rc = sqlite3_backup_finish(backup);
    }
  }
  if (rc == SQLITE_OK) return std::nullopt;
  const std::string why = copy ? sqlite3_errmsg(copy.get()) : sqlite3_errstr(rc);
  copy.reset();
  std::filesystem::remove(copyPath, ec);
  return failed + why + ".";
}
