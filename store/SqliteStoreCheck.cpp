#include "store/SqliteStoreCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "store/PackedDraws.h"
#include "store/SqliteStatement.h"
#include "store/StoreFormat.h"
#include "store/StoreRules.h"

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// The application id in the raw database header, without SQLite (which could
// otherwise roll back a journal of a database that is not ours).
std::optional<std::int64_t> HeaderApplicationId(const std::string& path) {
  std::array<unsigned char, 72> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return std::nullopt;
  return (std::int64_t{header[68]} << 24) | (header[69] << 16) | (header[70] << 8) | header[71];
}

// A read from an interrupted save meets its hot journal; only a writable
// connection can roll it back to the last committed state.
std::optional<std::string> RollBackInterruptedSave(const std::string& path) {
  if (HeaderApplicationId(path) != StoreFormat::ApplicationId)
    return StoreName(path) + " is not a Drawlens draw store.";
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db.get(), StoreFormat::BusyTimeoutMs);
    SqliteStatement read(db.get(), "SELECT count(*) FROM sqlite_schema");
    rc = read.PrepareResult() == SQLITE_OK ? read.Step() : read.PrepareResult();
    if (rc == SQLITE_ROW) return std::nullopt;
  }
  return StoreName(path) + " was left by an interrupted save and cannot be recovered: " +
         StoreFailureReason(rc, db.get()) + ".";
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

HistoryLoad Failed(std::string error) {
  return HistoryLoad{std::nullopt, std::move(error)};
}

Check CheckReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return {Failed(StoreName(path) + " cannot be opened: " + std::strerror(errno) + "."), false};
  if (!S_ISREG(info.st_mode)) return {Failed(StoreName(path) + " is not a file."), false};
  // SQLite would take an empty file for an empty database.
  if (info.st_size == 0)
    return {Failed(StoreName(path) + " is empty, so it is not a Drawlens draw store."), false};

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc != SQLITE_OK) return {Failed(DescribeStoreFailure(rc, db.get(), path)), false};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), StoreFormat::BusyTimeoutMs);

  SqliteStatement id(db.get(), "PRAGMA application_id");
  rc = id.PrepareResult() == SQLITE_OK ? id.Step() : id.PrepareResult();
  if (rc == SQLITE_READONLY_ROLLBACK) return {Failed({}), true};
  if (rc != SQLITE_ROW) return {Failed(DescribeStoreFailure(rc, db.get(), path)), false};
  if (id.Int(0) != StoreFormat::ApplicationId)
    return {Failed(StoreName(path) +
                   " is not a Drawlens draw store (it is an SQLite database of another program)."),
            false};

  SqliteStatement version(db.get(), "PRAGMA user_version");
  rc = version.PrepareResult() == SQLITE_OK ? version.Step() : version.PrepareResult();
  if (rc != SQLITE_ROW) return {Failed(DescribeStoreFailure(rc, db.get(), path)), false};
  const std::int64_t storeVersion = version.Int(0);
  if (storeVersion > StoreFormat::SchemaVersion)
    return {Failed(StoreName(path) + " was written by a newer Drawlens (store version " +
                   std::to_string(storeVersion) + "; this one reads version " +
                   std::to_string(StoreFormat::SchemaVersion) + ")."),
            false};
  if (storeVersion < 1)
    return {Failed(StoreName(path) + " is damaged: it has no store version."), false};

  // SQLite's full integrity check, which reads every page, waits for the first write.
  return {ReadStoredDraws(db.get(), path, DrawSource::CopyWhenCurrent), false};
}

}  // namespace

std::string StoreName(const std::string& path) {
  return "The draw store " + path;
}

// What a failed SQLite call means to the user.
std::string StoreFailureReason(int rc, sqlite3* db) {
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

std::string DescribeStoreFailure(int rc, sqlite3* db, const std::string& path) {
  if ((rc & 0xff) == SQLITE_NOTADB)
    return StoreName(path) + " is not a Drawlens draw store (it is not an SQLite database).";
  return StoreName(path) + " cannot be used: " + StoreFailureReason(rc, db) + ".";
}

HistoryLoad ReadStoredDraws(sqlite3* db, const std::string& path, DrawSource source) {
  if (source == DrawSource::CopyWhenCurrent) {
    PackedDraws packed = ReadPackedDraws(db);
    if (packed.rc != SQLITE_OK) return Failed(DescribeStoreFailure(packed.rc, db, path));
    if (packed.draws && !CheckArchive(*packed.draws))
      return HistoryLoad{HistoryFromArchive(std::move(*packed.draws)), {}};
  }
  SqliteStatement select(db, "SELECT idx, n1, n2, n3, n4, n5 FROM draws ORDER BY idx");
  if (select.PrepareResult() != SQLITE_OK)
    return Failed(StoreName(path) + " is damaged: it has no table of draws.");
  std::vector<Draw> archive;
  archive.reserve(1024);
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
                    ") has " + NumbersText(numbers) + "; expected " + std::string(DrawRule) + ".");
    archive.push_back(*draw);
  }
  if (rc != SQLITE_DONE) return Failed(DescribeStoreFailure(rc, db, path));
  if (archive.size() < MinimumDrawCount)
    return Failed(StoreName(path) + " holds " + std::to_string(archive.size()) +
                  " draws; a history needs at least " + std::to_string(MinimumDrawCount) + ".");
  return HistoryLoad{HistoryFromArchive(std::move(archive)), {}};
}

std::optional<std::string> IntegrityProblem(sqlite3* db) {
  SqliteStatement integrity(db, "PRAGMA integrity_check");
  const int rc =
      integrity.PrepareResult() == SQLITE_OK ? integrity.Step() : integrity.PrepareResult();
  if (rc != SQLITE_ROW) return StoreFailureReason(rc, db);
  if (integrity.Text(0) == "ok") return std::nullopt;
  return "it is damaged: it fails SQLite's integrity check (" + FirstProblem(integrity.Text(0)) +
         ")";
}

HistoryLoad CheckStoreFile(const std::string& path) {
  Check check = CheckReadOnly(path);
  if (!check.interruptedSave) return std::move(check.load);
  if (std::optional<std::string> error = RollBackInterruptedSave(path)) return Failed(*error);
  return CheckReadOnly(path).load;
}
