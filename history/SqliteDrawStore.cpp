#include "history/SqliteDrawStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "history/SqliteStatement.h"
#include "history/StoreRules.h"

namespace {

// How long a reader or writer waits for another program's transaction.
constexpr int BusyTimeoutMs = 1000;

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

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

std::string StoreName(const std::string& path) { return "The draw store " + path; }

// What a failed SQLite call means to the user.
std::string Reason(int rc, sqlite3* db) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "it is locked by another program; try again when that program has finished";
    case SQLITE_NOTADB:
      return "it is not an SQLite database";
    case SQLITE_CORRUPT:
      return std::string("it is damaged (") + sqlite3_errmsg(db) + ")";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "it is read-only";
    case SQLITE_FULL:
      return "the disk is full";
    default:
      return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
}

std::string Describe(int rc, sqlite3* db, const std::string& path) {
  if ((rc & 0xff) == SQLITE_NOTADB)
    return StoreName(path) + " is not a Drawlens draw store (it is not an SQLite database).";
  return StoreName(path) + " cannot be used: " + Reason(rc, db) + ".";
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
  rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

// The application id in the raw database header, without SQLite (which could
// otherwise roll back a journal of a database that is not ours).
std::optional<std::int64_t> HeaderApplicationId(const std::string& path) {
  std::array<unsigned char, 72> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return std::nullopt;
  return (std::int64_t{header[68]} << 24) | (header[69] << 16) | (header[70] << 8) | header[71];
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

// A read from an interrupted save meets its hot journal; only a writable
// connection can roll it back to the last committed state.
std::optional<std::string> RollBackInterruptedSave(const std::string& path) {
  if (HeaderApplicationId(path) != SqliteDrawStore::ApplicationId)
    return StoreName(path) + " is not a Drawlens draw store.";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
    SqliteStatement read(db.get(), "SELECT count(*) FROM sqlite_schema");
    rc = read.PrepareResult() == SQLITE_OK ? read.Step() : read.PrepareResult();
    if (rc == SQLITE_ROW) return std::nullopt;
  }
  return StoreName(path) + " was left by an interrupted save and cannot be recovered: " +
         Reason(rc, db.get()) + ".";
}

// The first line of an integrity check report that names a problem.
std::string FirstProblem(const std::string& report) {
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && !line.starts_with("***")) return line;
  return report;
}

struct Check {
  HistoryLoad load;
  bool interruptedSave = false;
};

HistoryLoad Failed(std::string error) { return HistoryLoad{std::nullopt, std::move(error)}; }

HistoryLoad ReadDraws(sqlite3* db, const std::string& path) {
  SqliteStatement select(db, "SELECT idx, n1, n2, n3, n4, n5 FROM draws ORDER BY idx");
  if (select.PrepareResult() != SQLITE_OK)
    return Failed(StoreName(path) + " is damaged: it has no table of draws.");
  std::vector<Draw> archive;
  int rc = SQLITE_ROW;
  while ((rc = select.Step()) == SQLITE_ROW) {
    const std::int64_t index = select.Int(0);
    if (index != static_cast<std::int64_t>(archive.size()))
      return Failed(StoreName(path) + " is damaged: it has no draw at index " +
                    std::to_string(archive.size()) + ".");
    if (archive.size() >= MaximumDrawCount)
      return Failed(StoreName(path) + " holds more than " + std::to_string(MaximumDrawCount) +
                    " draws.");
    std::array<std::int64_t, 5> numbers{};
    for (int k = 0; k < 5; ++k) numbers[k] = select.Int(k + 1);
    std::optional<Draw> draw = DrawFromNumbers(numbers);
    if (!draw)
      return Failed(StoreName(path) + " holds a draw that breaks the rules: index " +
                    std::to_string(index) + " (" + IsoDateOfDraw(static_cast<int>(index)) +
                    ") has " + NumbersText(numbers) +
                    "; expected five different numbers 1..30 in ascending order.");
    archive.push_back(*draw);
  }
  if (rc != SQLITE_DONE) return Failed(Describe(rc, db, path));
  if (archive.size() < MinimumDrawCount)
    return Failed(StoreName(path) + " holds " + std::to_string(archive.size()) +
                  " draws; a history needs at least " + std::to_string(MinimumDrawCount) + ".");
  return HistoryLoad{HistoryFromArchive(std::move(archive)), {}};
}

Check CheckReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return {Failed(StoreName(path) + " cannot be opened: " + std::strerror(errno) + "."), false};
  if (!S_ISREG(info.st_mode)) return {Failed(StoreName(path) + " is not a file."), false};

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc != SQLITE_OK) return {Failed(Describe(rc, db.get(), path)), false};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), BusyTimeoutMs);

  SqliteStatement id(db.get(), "PRAGMA application_id");
  rc = id.PrepareResult() == SQLITE_OK ? id.Step() : id.PrepareResult();
  if (rc == SQLITE_READONLY_ROLLBACK) return {Failed({}), true};
  if (rc != SQLITE_ROW) return {Failed(Describe(rc, db.get(), path)), false};
  if (id.Int(0) != SqliteDrawStore::ApplicationId)
    return {Failed(StoreName(path) +
                   " is not a Drawlens draw store (it is an SQLite database of another program)."),
            false};

  SqliteStatement version(db.get(), "PRAGMA user_version");
  rc = version.PrepareResult() == SQLITE_OK ? version.Step() : version.PrepareResult();
  if (rc != SQLITE_ROW) return {Failed(Describe(rc, db.get(), path)), false};
  const std::int64_t storeVersion = version.Int(0);
  if (storeVersion > SqliteDrawStore::SchemaVersion)
    return {Failed(StoreName(path) + " was written by a newer Drawlens (store version " +
                   std::to_string(storeVersion) + "; this one reads version " +
                   std::to_string(SqliteDrawStore::SchemaVersion) + ")."),
            false};
  if (storeVersion < 1)
    return {Failed(StoreName(path) + " is damaged: it has no store version."), false};

  SqliteStatement integrity(db.get(), "PRAGMA integrity_check");
  rc = integrity.PrepareResult() == SQLITE_OK ? integrity.Step() : integrity.PrepareResult();
  if (rc != SQLITE_ROW) return {Failed(Describe(rc, db.get(), path)), false};
  if (integrity.Text(0) != "ok")
    return {Failed(StoreName(path) + " is damaged: it fails SQLite's integrity check (" +
                   FirstProblem(integrity.Text(0)) + ")."),
            false};

  return {ReadDraws(db.get(), path), false};
}

HistoryLoad CheckStore(const std::string& path) {
  Check check = CheckReadOnly(path);
  if (!check.interruptedSave) return std::move(check.load);
  if (std::optional<std::string> error = RollBackInterruptedSave(path)) return Failed(*error);
  return CheckReadOnly(path).load;
}

bool MarkedReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;
  // Root may write anyway; a file without write permission is still meant to stay as it is.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<std::string> WriteConnectionSettings(sqlite3* db, const std::string& path) {
  int rc = SQLITE_OK;
  sqlite3_busy_timeout(db, BusyTimeoutMs);
  // A rollback journal keeps the store one file; EXTRA also syncs the
  // directory when the journal goes, so a reported save survives power loss.
  if (!Exec(db, "PRAGMA journal_mode = DELETE", rc) || !Exec(db, "PRAGMA synchronous = EXTRA", rc))
    return Describe(rc, db, path);
  return std::nullopt;
}

}  // namespace

SqliteDrawStore::Opened SqliteDrawStore::Open(const std::string& path, Access access) {
  Opened opened;
  HistoryLoad load = CheckStore(path);
  if (!load.history) {
    opened.error = std::move(load.error);
    return opened;
  }
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (access == Access::ReadWrite) {
    if (MarkedReadOnly(path)) {
      opened.error = StoreName(path) + " is read-only, so draws cannot be saved to it.";
      return opened;
    }
    const std::string directory = ParentDirectory(path);
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
      opened.error = StoreName(path) + " cannot be saved to: its folder " + directory +
                     " is read-only.";
      return opened;
    }
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc != SQLITE_OK) {
    opened.error = Describe(rc, db.get(), path);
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
  opened.history = std::move(load.history);
  return opened;
}

SqliteDrawStore::Opened SqliteDrawStore::Create(const std::string& path, const DrawHistory& from) {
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
  int rc = sqlite3_open_v2(draft.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw, &sqlite3_close);
  const std::string setId = "PRAGMA application_id = " + std::to_string(ApplicationId);
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(SchemaVersion);
  bool made = rc == SQLITE_OK && !WriteConnectionSettings(db.get(), draft) &&
              Exec(db.get(), "BEGIN IMMEDIATE", rc) && Exec(db.get(), Schema, rc) &&
              Exec(db.get(), setId.c_str(), rc) && Exec(db.get(), setVersion.c_str(), rc);
  if (made) {
    SqliteStatement insert(db.get(), InsertDraw);
    for (std::size_t index = 0; made && index < from.DrawArchive.size(); ++index) {
      insert.Bind(1, static_cast<std::int64_t>(index));
      for (int k = 0; k < 5; ++k) insert.Bind(k + 2, from.DrawArchive[index].numbers[k]);
      rc = insert.Step();
      made = rc == SQLITE_DONE;
      insert.Reset();
    }
  }
  made = made && Exec(db.get(), "COMMIT", rc);
  if (!made) {
    opened.error = "The draw store " + path + " could not be made: " +
                   (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)) + ".";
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
  return Open(path, Access::ReadWrite);
}

SqliteDrawStore::~SqliteDrawStore() { sqlite3_close(db_); }

HistoryLoad SqliteDrawStore::LoadHistory() const { return ReadDraws(db_, path_); }

std::optional<std::string> SqliteDrawStore::SaveDraw(int index, const Draw& draw) {
  const std::string failed = "The draw could not be saved to " + path_ + ": ";
  if (!IsValidDraw(draw))
    return failed + "the numbers are not five different numbers 1..30 in ascending order.";
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + Reason(rc, db_) + ".";
  auto abandon = [&](std::string why) {
    int ignored = SQLITE_OK;
    Exec(db_, "ROLLBACK", ignored);
    return failed + why;
  };
  SqliteStatement count(db_, "SELECT coalesce(max(idx) + 1, 0) FROM draws");
  rc = count.Step();
  if (rc != SQLITE_ROW) return abandon(Reason(rc, db_) + ".");
  const std::int64_t drawCount = count.Int(0);
  if (index < 0 || index > drawCount)
    return abandon("index " + std::to_string(index) + " is neither a draw of the store (0.." +
                   std::to_string(drawCount - 1) + ") nor the next one.");
  if (index == drawCount && drawCount >= MaximumDrawCount)
    return abandon("the store already holds the most draws a history may have (" +
                   std::to_string(MaximumDrawCount) + ").");
  SqliteStatement insert(db_, InsertDraw);
  insert.Bind(1, index);
  for (int k = 0; k < 5; ++k) insert.Bind(k + 2, draw.numbers[k]);
  rc = insert.Step();
  if (rc != SQLITE_DONE) return abandon(Reason(rc, db_) + ".");
  if (!Exec(db_, "COMMIT", rc)) return abandon(Reason(rc, db_) + ".");
  return std::nullopt;
}

std::optional<std::string> SqliteDrawStore::ReplaceAll(const DrawHistory& history) {
  const std::string failed = "The history could not be written to " + path_ + ": ";
  if (std::optional<std::string> error = CheckArchive(history.DrawArchive)) return failed + *error;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return failed + Reason(rc, db_) + ".";
  bool written = Exec(db_, "DELETE FROM draws", rc);
  if (written) {
    SqliteStatement insert(db_, InsertDraw);
    for (std::size_t index = 0; written && index < history.DrawArchive.size(); ++index) {
      insert.Bind(1, static_cast<std::int64_t>(index));
      for (int k = 0; k < 5; ++k) insert.Bind(k + 2, history.DrawArchive[index].numbers[k]);
      rc = insert.Step();
      written = rc == SQLITE_DONE;
      insert.Reset();
    }
  }
  if (written && Exec(db_, "COMMIT", rc)) return std::nullopt;
  const std::string why = Reason(rc, db_) + ".";
  Exec(db_, "ROLLBACK", rc);
  return failed + why;
}

std::optional<std::string> SqliteDrawStore::BackupTo(const std::string& copyPath) const {
  const std::string failed = "The copy " + copyPath + " of " + path_ + " could not be made: ";
  std::error_code ec;
  if (std::filesystem::exists(copyPath, ec)) return failed + "the file already exists.";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(copyPath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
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
