#include "store/SqliteConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <memory>

#include "store/FileReplacement.h"
#include "store/SqliteStatement.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFormat.h"

namespace {

bool MarkedReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;
  // Root may write anyway; a file without write permission is still meant to stay as it is.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

bool Exec(sqlite3* db, const char* sql, int& rc) {
  rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

std::optional<std::string> ReadOnlyReason(const std::string& path) {
  if (std::optional<std::string> mount = ReadOnlyMount(ParentDirectory(path)))
    return *mount + "; copy the store to a writable place to save to it.";
  if (MarkedReadOnly(path))
    return "it is read-only; make it writable (chmod u+w " + path + ") and open it again.";
  const std::string folder = ParentDirectory(path);
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "its folder " + folder +
           " is read-only, so SQLite cannot keep its journal there; make the folder writable "
           "and open it again.";
  return std::nullopt;
}

std::optional<std::string> WriteConnectionSettings(sqlite3* db, const std::string& path) {
  int rc = SQLITE_OK;
  sqlite3_busy_timeout(db, StoreFormat::BusyTimeoutMs);
  // EXTRA also syncs the directory when a journal goes, so a reported save
  // survives power loss.
  if (!Exec(db, "PRAGMA synchronous = EXTRA", rc)) return DescribeStoreFailure(rc, db, path);
  // A store that another program switched to WAL stays so; any other keeps its
  // journal only during a save, so the store is one file.
  SqliteStatement mode(db, "PRAGMA journal_mode");
  rc = mode.Step();
  if (rc != SQLITE_ROW) return DescribeStoreFailure(rc, db, path);
  const bool wal = mode.Text(0) == "wal";
  mode.Reset();
  if (!wal && !Exec(db, "PRAGMA journal_mode = DELETE", rc))
    return DescribeStoreFailure(rc, db, path);
  return std::nullopt;
}

std::optional<std::int64_t> DataVersion(sqlite3* db) {
  SqliteStatement version(db, "PRAGMA data_version");
  if (version.Step() != SQLITE_ROW) return std::nullopt;
  return version.Int(0);
}

std::optional<std::string> CopyDatabase(sqlite3* db, const std::string& copyPath) {
  struct stat existing {};
  if (::lstat(copyPath.c_str(), &existing) == 0) return std::string("the file already exists.");
  if (std::optional<std::string> mount = ReadOnlyMount(ParentDirectory(copyPath)))
    return *mount + ".";
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(copyPath.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> copy(raw, &sqlite3_close);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db, "main");
    if (backup == nullptr) {
      rc = sqlite3_errcode(copy.get());
    } else {
      sqlite3_backup_step(backup, -1);
      rc = sqlite3_backup_finish(backup);
    }
  }
  if (rc == SQLITE_OK) return std::nullopt;
  const std::string why = SqliteText(rc, copy.get());
  copy.reset();
  ::unlink(copyPath.c_str());
  return why + ".";
}
