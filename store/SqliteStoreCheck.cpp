#include "store/SqliteStoreCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "store/FileReplacement.h"
#include "store/PackedDraws.h"
#include "store/PathKind.h"
#include "store/SqliteStatement.h"
#include "store/StoreFormat.h"
#include "store/StoreRules.h"
#include "store/StoreTables.h"

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// What the raw database header says, read without SQLite (which could
// otherwise roll back a journal of a database that is not ours).
struct Header {
  std::int64_t applicationId = 0;
  bool wal = false;  // the file format versions of a database in WAL mode
};

std::optional<Header> ReadHeader(const std::string& path) {
  std::array<unsigned char, 72> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return std::nullopt;
  return Header{
      (std::int64_t{header[68]} << 24) | (header[69] << 16) | (header[70] << 8) | header[71],
      header[18] == 2 && header[19] == 2};
}

std::optional<std::int64_t> HeaderApplicationId(const std::string& path) {
  const std::optional<Header> header = ReadHeader(path);
  if (!header) return std::nullopt;
  return header->applicationId;
}

bool MayWrite(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return false;
  return ::access(path.c_str(), W_OK) == 0 &&
         ::access(ParentDirectory(path).c_str(), W_OK | X_OK) == 0;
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

constexpr const char* ColumnNames[] = {"idx", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "b1", "b2"};

// A stored value as the message shows it: text quoted, a number as written.
std::string StoredValueText(const SqliteStatement& row, int column) {
  switch (row.Type(column)) {
    case SQLITE_NULL:
      return "nothing (NULL)";
    case SQLITE_BLOB:
      return "binary data";
    case SQLITE_TEXT:
      return "the text '" + row.Text(column).substr(0, 20) + "'";
    default:
      return "the number " + row.Text(column);
  }
}

// Why the draws cannot be selected: the table, or which of its columns, is not there.
std::string MissingDrawsPart(sqlite3* db, int columns, int rc) {
  SqliteStatement info(db, "SELECT name FROM pragma_table_info('draws')");
  std::vector<std::string> present;
  while (info.Step() == SQLITE_ROW) present.push_back(info.Text(0));
  if (present.empty()) return "it has no table of draws";
  for (int column = 0; column < columns; ++column)
    if (std::find(present.begin(), present.end(), ColumnNames[column]) == present.end())
      return std::string("its table of draws has no column ") + ColumnNames[column];
  return "its table of draws cannot be read (" + SqliteText(rc, db) + ")";
}

constexpr const char* WalIndexMissing =
    "it uses SQLite's WAL journal, whose index (its -shm file) cannot be made in its read-only "
    "folder or file system; make that writable, or switch the store back to SQLite's usual "
    "journal with sqlite3 and PRAGMA journal_mode = DELETE";

// A WAL store's first read needs its -shm index, which a read-only folder or
// mount cannot give; SQLite then says no more than "unable to open" or "read-only".
std::string DescribeReadFailure(int rc, sqlite3* db, const std::string& path) {
  const std::optional<Header> header = ReadHeader(path);
  const int primary = rc & 0xff;
  if (header && header->wal && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY))
    return StoreName(path) + " cannot be read: " + WalIndexMissing + ".";
  return DescribeStoreFailure(rc, db, path);
}

struct Check {
  HistoryLoad load;
  bool interruptedSave = false;
  // The connection the checks ran on, open when they passed, and its flags.
  Connection db{nullptr, &sqlite3_close};
  int flags = 0;
  bool fromCopy = false;
};

HistoryLoad Failed(std::string error) {
  return HistoryLoad{std::nullopt, std::move(error)};
}

// A store that is to be written is checked on the connection that writes it
// where that changes nothing: a file of ours, with no journal that SQLite
// would roll back on its own (only RollBackInterruptedSave does that).
bool MayCheckOnWritingConnection(const std::string& path) {
  struct stat journal {};
  return HeaderApplicationId(path) == StoreFormat::ApplicationId &&
         ::lstat((path + "-journal").c_str(), &journal) != 0 && errno == ENOENT;
}

Check CheckFile(const std::string& path, const std::shared_ptr<const GameCalendar>& expected,
                bool forWriting) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return {Failed(StoreName(path) + " cannot be opened: " + std::strerror(errno) + "."), false};
  if (std::optional<std::string> notAFile = NotAFile(KindOf(path)); !S_ISREG(info.st_mode))
    return {Failed(StoreName(path) + " cannot be opened: " +
                   notAFile.value_or("it is not a file, so it is left as it is.")),
            false};
  // SQLite would take an empty file for an empty database.
  if (info.st_size == 0)
    return {Failed(StoreName(path) + " is empty, so it is not a Drawlens draw store."), false};

  const int flags = forWriting && MayCheckOnWritingConnection(path) ? SQLITE_OPEN_READWRITE
                                                                    : ReadingConnectionFlags(path);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw, &sqlite3_close);
  if (rc != SQLITE_OK) return {Failed(DescribeReadFailure(rc, db.get(), path)), false};
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), StoreFormat::BusyTimeoutMs);

  SqliteStatement id(db.get(), "PRAGMA application_id");
  rc = id.PrepareResult() == SQLITE_OK ? id.Step() : id.PrepareResult();
  if (rc == SQLITE_READONLY_ROLLBACK) return {Failed({}), true};
  if (rc != SQLITE_ROW) return {Failed(DescribeReadFailure(rc, db.get(), path)), false};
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
  Check checked;
  checked.load =
      ReadStoredDraws(db.get(), path, DrawSource::CopyWhenCurrent, expected, &checked.fromCopy);
  if (checked.load.history) {
    checked.db = std::move(db);
    checked.flags = flags;
  }
  return checked;
}

}  // namespace

int ReadingConnectionFlags(const std::string& path) {
  const std::optional<Header> header = ReadHeader(path);
  const bool ours = header && header->applicationId == StoreFormat::ApplicationId;
  return ours && header->wal && MayWrite(path) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
}

std::string StoreName(const std::string& path) {
  return "The draw store " + path;
}

std::string SqliteText(int rc, sqlite3* db) {
  if (db != nullptr && (sqlite3_extended_errcode(db) == rc || sqlite3_errcode(db) == rc))
    return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// What a failed SQLite call means to the user.
std::string StoreFailureReason(int rc, sqlite3* db) {
  if (rc == SQLITE_READONLY_CANTINIT || rc == SQLITE_READONLY_DIRECTORY) return WalIndexMissing;
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return std::string(LockedByAnotherProgram);
    case SQLITE_NOTADB:
      return "it is not an SQLite database";
    case SQLITE_CORRUPT:
      return "it is damaged (" + SqliteText(rc, db) + ")";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "it is read-only";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_IOERR:
      return "it cannot be read or written (" + SqliteText(rc, db) +
             (db != nullptr && sqlite3_system_errno(db) != 0
                  ? std::string(": ") + std::strerror(sqlite3_system_errno(db))
                  : std::string()) +
             ")";
    default:
      return SqliteText(rc, db);
  }
}

std::string DescribeStoreFailure(int rc, sqlite3* db, const std::string& path) {
  if ((rc & 0xff) == SQLITE_NOTADB)
    return StoreName(path) + " is not a Drawlens draw store (it is not an SQLite database).";
  return StoreName(path) + " cannot be used: " + StoreFailureReason(rc, db) + ".";
}

std::optional<std::int64_t> StoreVersion(sqlite3* db) {
  SqliteStatement version(db, "PRAGMA user_version");
  if (version.PrepareResult() != SQLITE_OK || version.Step() != SQLITE_ROW) return std::nullopt;
  return version.Int(0);
}

static std::string GameDiffers(const std::string& path, const Game& stored, const Game& expected,
                               const std::string& difference) {
  return StoreName(path) + " holds the drawings of " + stored.name +
         ", whose rules differ from those of " + expected.name + " here: " + difference + ".";
}

HistoryLoad ReadStoredDraws(sqlite3* db, const std::string& path, DrawSource source,
                            const std::shared_ptr<const GameCalendar>& expected, bool* fromCopy) {
  if (fromCopy != nullptr) *fromCopy = false;
  const std::optional<std::int64_t> version = StoreVersion(db);
  if (!version) return Failed(StoreName(path) + " cannot be read: it has no store version.");
  const bool firstVersion = *version < StoreFormat::GameVersion;
  // A store of the first version holds the default game's draws from its first drawing on.
  std::optional<Game> stored = LittleLotto();
  if (!firstVersion) {
    StoredGame read = ReadStoredGame(db);
    if (read.rc != SQLITE_OK) return Failed(DescribeStoreFailure(read.rc, db, path));
    if (!read.game) return Failed(StoreName(path) + " cannot be used: " + read.error + ".");
    stored = std::move(read.game);
  }
  const std::shared_ptr<const GameCalendar>& wanted = expected ? expected : LittleLottoCalendar();
  if (std::optional<std::string> difference = RuleDifference(*stored, wanted->Rules()))
    return Failed(GameDiffers(path, *stored, wanted->Rules(), *difference));
  const Game& game = wanted->Rules();
  const GameCalendar& calendar = *wanted;

  if (source == DrawSource::CopyWhenCurrent) {
    PackedDraws packed = ReadPackedDraws(
        db, ShapeOf(game), firstVersion ? PackedLayout::OneBlob : PackedLayout::Blocks);
    if (packed.rc != SQLITE_OK) return Failed(DescribeStoreFailure(packed.rc, db, path));
    // Each on its own, so that SQLite reads an end of the key instead of every row.
    SqliteStatement span(db, "SELECT (SELECT min(idx) FROM draws), (SELECT max(idx) FROM draws)");
    if (packed.draws && span.Step() == SQLITE_ROW && span.Type(0) == SQLITE_INTEGER) {
      const std::int64_t origin = span.Int(0);
      const auto size = static_cast<std::int64_t>(packed.draws->size());
      const bool contiguous = span.Int(1) - origin + 1 == size;
      if (contiguous && origin >= 0 && (!firstVersion || origin == 0) &&
          origin < calendar.Count() &&
          !CheckArchive(*packed.draws, game, calendar.Count() - static_cast<int>(origin))) {
        if (fromCopy != nullptr) *fromCopy = true;
        return HistoryLoad{
            HistoryFromArchive(std::move(*packed.draws), wanted, static_cast<int>(origin)), {}};
      }
    }
  }
  const int columns = firstVersion ? 6 : 1 + MaxDrawn + MaxBonus;
  SqliteStatement select(db, firstVersion
                                 ? "SELECT idx, n1, n2, n3, n4, n5 FROM draws ORDER BY idx"
                                 : "SELECT idx, n1, n2, n3, n4, n5, n6, n7, b1, b2 FROM draws"
                                   " ORDER BY idx");
  if (select.PrepareResult() != SQLITE_OK)
    return Failed(StoreName(path) +
                  " is damaged: " + MissingDrawsPart(db, columns, select.PrepareResult()) + ".");
  std::vector<Draw> archive;
  archive.reserve(1024);
  std::int64_t origin = 0;
  std::vector<std::int64_t> numbers;
  int rc = SQLITE_ROW;
  while ((rc = select.Step()) == SQLITE_ROW) {
    // A table made without STRICT by another program can hold any value; SQLite
    // would read '1x' or 1.5 as 1. A version 2 row has nothing beyond its game's numbers.
    numbers.clear();
    for (int column = 0; column < columns; ++column) {
      const bool used = firstVersion || column <= game.numbers ||
                        (column > MaxDrawn && column - MaxDrawn <= game.bonusNumbers);
      if (!used && select.Type(column) == SQLITE_NULL) continue;
      if (select.Type(column) != SQLITE_INTEGER || !used)
        return Failed(StoreName(path) + " is damaged: after " + std::to_string(archive.size()) +
                      " good draws its column " + ColumnNames[column] + " holds " +
                      StoredValueText(select, column) +
                      (used ? ", not a whole number." : ", where its game draws nothing."));
      if (column > 0) numbers.push_back(select.Int(column));
    }
    const std::int64_t index = select.Int(0);
    if (archive.empty() && !firstVersion && index >= 0) origin = index;
    const std::int64_t expectedIndex = origin + static_cast<std::int64_t>(archive.size());
    if (index != expectedIndex)
      return Failed(StoreName(path) + " is damaged: it has no draw at index " +
                    std::to_string(expectedIndex) + ".");
    if (index >= calendar.Count())
      return Failed(StoreName(path) + " holds more than " +
                    std::to_string(calendar.Count() - origin) + " draws.");
    std::optional<Draw> draw = GameDrawFromNumbers(game, numbers);
    if (!draw)
      return Failed(StoreName(path) + " holds a draw that breaks the rules: index " +
                    std::to_string(index) + " (" +
                    IsoDate(calendar.DateOf(static_cast<int>(index))) + ") has " +
                    NumbersText(numbers) + "; expected " + DrawRuleOf(game) + ".");
    archive.push_back(*draw);
  }
  if (rc != SQLITE_DONE) return Failed(DescribeStoreFailure(rc, db, path));
  if (archive.size() < MinimumDrawCount)
    return Failed(StoreName(path) + " holds no draws; a history needs at least one.");
  return HistoryLoad{HistoryFromArchive(std::move(archive), wanted, static_cast<int>(origin)), {}};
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

CheckedStore OpenCheckedStore(const std::string& path, const Game& expected, bool forWriting) {
  const std::shared_ptr<const GameCalendar> calendar = CalendarFor(expected);
  Check check = CheckFile(path, calendar, forWriting);
  if (check.interruptedSave) {
    if (std::optional<std::string> error = RollBackInterruptedSave(path))
      return {Failed(*error), {nullptr, &sqlite3_close}, 0, false};
    check = CheckFile(path, calendar, forWriting);
  }
  return {std::move(check.load), std::move(check.db), check.flags, check.fromCopy};
}

HistoryLoad CheckStoreFile(const std::string& path, const Game& expected) {
  return OpenCheckedStore(path, expected, false).load;
}
