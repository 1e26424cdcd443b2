#include "store/StoreTables.h"

#include <sqlite3.h>

#include <cstdio>

#include "history/GameCalendar.h"
#include "store/PackedDrawBlocks.h"
#include "store/SqliteStatement.h"
#include "store/StoreFormat.h"

namespace {

// Version 1's table of draws.
constexpr const char* FirstVersionDraws =
    "CREATE TABLE draws ("
    " idx INTEGER PRIMARY KEY CHECK (idx BETWEEN 0 AND 16437),"
    " n1 INTEGER NOT NULL CHECK (n1 BETWEEN 1 AND 30),"
    " n2 INTEGER NOT NULL CHECK (n2 BETWEEN 1 AND 30),"
    " n3 INTEGER NOT NULL CHECK (n3 BETWEEN 1 AND 30),"
    " n4 INTEGER NOT NULL CHECK (n4 BETWEEN 1 AND 30),"
    " n5 INTEGER NOT NULL CHECK (n5 BETWEEN 1 AND 30),"
    " CHECK (n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5)"
    ") STRICT";

constexpr const char* GameTables =
    "CREATE TABLE game ("
    " id TEXT NOT NULL, name TEXT NOT NULL,"
    " k INTEGER NOT NULL CHECK (k BETWEEN 3 AND 7),"
    " n INTEGER NOT NULL CHECK (n BETWEEN 8 AND 70),"
    " bonus_count INTEGER NOT NULL CHECK (bonus_count BETWEEN 0 AND 2),"
    " bonus_pool INTEGER NOT NULL CHECK (bonus_pool BETWEEN 0 AND 50),"
    " first_date TEXT NOT NULL, first_drawing INTEGER NOT NULL,"
    " skip_christmas INTEGER NOT NULL, christmas_until INTEGER NOT NULL,"
    " skip_new_year INTEGER NOT NULL"
    ") STRICT;"
    "CREATE TABLE game_periods ("
    " period INTEGER PRIMARY KEY, from_date TEXT NOT NULL,"
    " days INTEGER NOT NULL CHECK (days BETWEEN 1 AND 127)"
    ") STRICT;"
    "CREATE TABLE game_drawings ("
    " period INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL,"
    " PRIMARY KEY (period, position)"
    ") STRICT;"
    "CREATE TABLE game_skipped (date TEXT NOT NULL) STRICT;";

std::string Column(char kind, int position) {
  return std::string(1, kind) + std::to_string(position);
}

std::optional<CivilDate> ParseIso(const std::string& text) {
  CivilDate date;
  char rest = 0;
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest) != 3 ||
      !IsRealDate(date))
    return std::nullopt;
  return date;
}

int Insert(sqlite3* db, const char* sql, const std::vector<std::string>& texts,
           const std::vector<std::int64_t>& numbers) {
  SqliteStatement insert(db, sql);
  if (insert.PrepareResult() != SQLITE_OK) return insert.PrepareResult();
  int parameter = 1;
  for (const std::string& text : texts) insert.BindText(parameter++, text);
  for (std::int64_t number : numbers) insert.Bind(parameter++, number);
  const int rc = insert.Step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

StoredGame Damaged(std::string what) {
  return StoredGame{std::nullopt, SQLITE_OK, "it is damaged: " + std::move(what)};
}

// The table of the game's draws, for a calendar of `drawings` drawings.
std::string DrawsTableSql(const Game& game, int drawings) {
  const std::string highest = std::to_string(game.of);
  std::string sql = "CREATE TABLE draws (idx INTEGER PRIMARY KEY CHECK (idx BETWEEN 0 AND " +
                    std::to_string(drawings - 1) + ")";
  for (int k = 1; k <= MaxDrawn; ++k) {
    const std::string n = Column('n', k);
    sql += ", " + n + " INTEGER" +
           (k <= game.numbers ? " NOT NULL CHECK (" + n + " BETWEEN 1 AND " + highest + ")"
                              : " CHECK (" + n + " IS NULL)");
  }
  const std::string bonusHighest = std::to_string(BonusHighest(game));
  for (int b = 1; b <= MaxBonus; ++b) {
    const std::string column = Column('b', b);
    sql += ", " + column + " INTEGER" +
           (b <= game.bonusNumbers
                ? " NOT NULL CHECK (" + column + " BETWEEN 1 AND " + bonusHighest + ")"
                : " CHECK (" + column + " IS NULL)");
  }
  std::string ascending;
  for (int k = 1; k < game.numbers; ++k)
    ascending += (k > 1 ? " AND " : "") + Column('n', k) + " < " + Column('n', k + 1);
  sql += ", CHECK (" + ascending + ")";
  if (game.bonusNumbers > 0 && game.bonusOf == 0) {
    std::string numbers;
    for (int k = 1; k <= game.numbers; ++k) numbers += (k > 1 ? ", " : "") + Column('n', k);
    sql += ", CHECK (b1 NOT IN (" + numbers + "))";
  }
  if (game.bonusNumbers == 2) sql += ", CHECK (b1 <> b2)";
  return sql + ") STRICT";
}

// Writes or replaces one draw: ?1 its calendar index, then its numbers and bonus numbers.
std::string InsertDrawSql(const Game& game) {
  std::vector<std::string> columns;
  for (int k = 1; k <= game.numbers; ++k) columns.push_back(Column('n', k));
  for (int b = 1; b <= game.bonusNumbers; ++b) columns.push_back(Column('b', b));
  std::string names;
  std::string values;
  std::string updates;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    names += ", " + columns[c];
    values += ", ?" + std::to_string(c + 2);
    updates += (c > 0 ? ", " : "") + columns[c] + " = excluded." + columns[c];
  }
  return "INSERT INTO draws (idx" + names + ") VALUES (?1" + values +
         ") ON CONFLICT (idx) DO UPDATE SET " + updates;
}

int WriteGameTables(sqlite3* db, const Game& game, int drawings) {
  int rc = sqlite3_exec(db, DrawsTableSql(game, drawings).c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, GameTables, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK)
    rc = Insert(db, "INSERT INTO game VALUES (?1, ?2, ?4, ?5, ?6, ?7, ?3, ?8, ?9, ?10, ?11)",
                {game.id, game.name, IsoDate(game.first)},
                {game.numbers, game.of, game.bonusNumbers, game.bonusOf, game.firstDrawing,
                 game.skipped.christmas ? 1 : 0, game.skipped.christmasUntil,
                 game.skipped.newYear ? 1 : 0});
  for (std::size_t p = 0; rc == SQLITE_OK && p < game.periods.size(); ++p) {
    const SchedulePeriod& period = game.periods[p];
    rc = Insert(db, "INSERT INTO game_periods VALUES (?2, ?1, ?3)", {IsoDate(period.from)},
                {static_cast<std::int64_t>(p), period.days});
    for (std::size_t d = 0; rc == SQLITE_OK && d < period.drawings.size(); ++d)
      rc = Insert(db, "INSERT INTO game_drawings VALUES (?2, ?3, ?1)", {period.drawings[d]},
                  {static_cast<std::int64_t>(p), static_cast<std::int64_t>(d)});
  }
  for (std::size_t s = 0; rc == SQLITE_OK && s < game.skipped.dates.size(); ++s)
    rc = Insert(db, "INSERT INTO game_skipped VALUES (?1)", {IsoDate(game.skipped.dates[s])}, {});
  return rc;
}

}  // namespace

int StoreVersionFor(const DrawHistory& history) {
  return IsLittleLotto(GameOf(history)) && history.Origin == 0 ? StoreFormat::FirstVersion
                                                               : StoreFormat::GameVersion;
}

int CreateStoreTables(sqlite3* db, const DrawHistory& history, int version) {
  if ((version == 0 ? StoreVersionFor(history) : version) == StoreFormat::FirstVersion)
    return sqlite3_exec(db, FirstVersionDraws, nullptr, nullptr, nullptr);
  return WriteGameTables(db, GameOf(history), CalendarOf(history).Count());
}

int InsertDraws(sqlite3* db, const Game& game, std::span<const Draw> draws,
                std::int64_t firstIndex) {
  SqliteStatement insert(db, InsertDrawSql(game).c_str());
  int rc = SQLITE_DONE;
  for (std::size_t k = 0; rc == SQLITE_DONE && k < draws.size(); ++k) {
    insert.Bind(1, firstIndex + static_cast<std::int64_t>(k));
    int parameter = 2;
    for (auto n : draws[k].Numbers()) insert.Bind(parameter++, n);
    for (auto b : draws[k].Bonus()) insert.Bind(parameter++, b);
    rc = insert.Step();
    insert.Reset();
  }
  return rc;
}

StoredGame ReadStoredGame(sqlite3* db) {
  SqliteStatement row(db,
                      "SELECT id, name, k, n, bonus_count, bonus_pool, first_date, first_drawing,"
                      " skip_christmas, christmas_until, skip_new_year FROM game");
  if (row.PrepareResult() != SQLITE_OK) return Damaged("it has no record of its game");
  int rc = row.Step();
  if (rc == SQLITE_DONE) return Damaged("its record of its game is empty");
  if (rc != SQLITE_ROW) return StoredGame{std::nullopt, rc, {}};
  Game game;
  game.id = row.Text(0);
  game.name = row.Text(1);
  game.numbers = static_cast<int>(row.Int(2));
  game.of = static_cast<int>(row.Int(3));
  game.bonusNumbers = static_cast<int>(row.Int(4));
  game.bonusOf = static_cast<int>(row.Int(5));
  const std::optional<CivilDate> first = ParseIso(row.Text(6));
  game.firstDrawing = static_cast<int>(row.Int(7));
  game.skipped.christmas = row.Int(8) != 0;
  game.skipped.christmasUntil = static_cast<int>(row.Int(9));
  game.skipped.newYear = row.Int(10) != 0;
  if (!first) return Damaged("its game's first date is not a date");
  game.first = *first;
  if (row.Step() != SQLITE_DONE) return Damaged("it records more than one game");

  SqliteStatement periods(db, "SELECT period, from_date, days FROM game_periods ORDER BY period");
  SqliteStatement drawings(db, "SELECT period, name FROM game_drawings ORDER BY period, position");
  SqliteStatement skipped(db, "SELECT date FROM game_skipped ORDER BY rowid");
  if (periods.PrepareResult() != SQLITE_OK || drawings.PrepareResult() != SQLITE_OK ||
      skipped.PrepareResult() != SQLITE_OK)
    return Damaged("its record of its game's schedule is missing");
  while ((rc = periods.Step()) == SQLITE_ROW) {
    const std::optional<CivilDate> from = ParseIso(periods.Text(1));
    if (!from || periods.Int(0) != static_cast<std::int64_t>(game.periods.size()))
      return Damaged("its record of its game's schedule is not one Drawlens wrote");
    game.periods.push_back(
        SchedulePeriod{*from, static_cast<std::uint8_t>(periods.Int(2) & EveryDay), {}});
  }
  if (rc != SQLITE_DONE) return StoredGame{std::nullopt, rc, {}};
  while ((rc = drawings.Step()) == SQLITE_ROW) {
    const std::int64_t period = drawings.Int(0);
    if (period < 0 || period >= static_cast<std::int64_t>(game.periods.size()))
      return Damaged("its record of its game's drawings is not one Drawlens wrote");
    game.periods[static_cast<std::size_t>(period)].drawings.push_back(drawings.Text(1));
  }
  if (rc != SQLITE_DONE) return StoredGame{std::nullopt, rc, {}};
  while ((rc = skipped.Step()) == SQLITE_ROW) {
    const std::optional<CivilDate> date = ParseIso(skipped.Text(0));
    if (!date) return Damaged("a skipped day of its game is not a date");
    game.skipped.dates.push_back(*date);
  }
  if (rc != SQLITE_DONE) return StoredGame{std::nullopt, rc, {}};
  if (std::optional<std::string> unsound = CheckGame(game))
    return Damaged("the game it records is not sound: " + *unsound);
  return StoredGame{std::move(game), SQLITE_OK, {}};
}

// Replaces the first version's table of draws, its packed copy and their
// triggers with the tables of the version that records the game, in the
// caller's transaction; the draws are left to be written.
bool MoveToGameVersion(sqlite3* db, const DrawHistory& history, int& rc) {
  const std::string setVersion =
      "PRAGMA user_version = " + std::to_string(StoreFormat::GameVersion);
  rc = sqlite3_exec(db, DropPackedDrawsSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "DROP TABLE draws", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = CreateStoreTables(db, history, StoreFormat::GameVersion);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, setVersion.c_str(), nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}
