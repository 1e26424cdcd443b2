#include "store/TicketTable.h"

#include <charconv>

#include <sqlite3.h>

#include "history/GameCalendar.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFormat.h"

namespace {

constexpr const char* TicketSchema =
    "CREATE TABLE IF NOT EXISTS tickets (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT "
    "NULL, numbers TEXT NOT NULL, bonus TEXT NOT NULL, from_idx INTEGER NOT NULL CHECK (from_idx "
    ">= 0), drawings INTEGER NOT NULL CHECK (drawings >= 0)) STRICT";

bool HasTicketTable(sqlite3* db, int& rc) {
  SqliteStatement there(
      db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'tickets'");
  rc = there.Step();
  return rc == SQLITE_ROW && there.Int(0) > 0;
}

// "3 9 14" as its numbers: nothing when it holds anything else or more than `most`.
std::optional<std::vector<int>> NumbersOf(const std::string& text, int most) {
  std::vector<int> numbers;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    int value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || value < 1 || value > 255) return std::nullopt;
    numbers.push_back(value);
    at = next;
    if (at < end && *at++ != ' ') return std::nullopt;
  }
  if (static_cast<int>(numbers.size()) > most) return std::nullopt;
  return numbers;
}

std::optional<Draw> DrawOf(const std::string& numbers, const std::string& bonus) {
  const std::optional<std::vector<int>> main = NumbersOf(numbers, MaxDrawn);
  const std::optional<std::vector<int>> extra = NumbersOf(bonus, MaxBonus);
  if (!main || !extra) return std::nullopt;
  Draw draw = EmptyDraw(static_cast<int>(main->size()), static_cast<int>(extra->size()));
  for (std::size_t i = 0; i < main->size(); ++i)
    draw.numbers[i] = static_cast<std::uint8_t>((*main)[i]);
  for (std::size_t i = 0; i < extra->size(); ++i)
    draw.bonus[i] = static_cast<std::uint8_t>((*extra)[i]);
  return draw;
}

void BindTicket(SqliteStatement& statement, const Ticket& ticket) {
  statement.BindText(1, ticket.name);
  statement.BindText(2, TicketNumbersText(ticket.numbers));
  statement.BindText(3, TicketBonusText(ticket.numbers));
  statement.Bind(4, ticket.from);
  statement.Bind(5, ticket.drawings);
}

}  // namespace

TicketTable::Opened TicketTable::Open(const std::string& path, const Game& game, Access access) {
  sqlite3* raw = nullptr;
  const int flags =
      access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : ReadingConnectionFlags(path);
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  std::unique_ptr<TicketTable> table(new TicketTable(path, raw, game));
  if (rc != SQLITE_OK) return {nullptr, DescribeStoreFailure(rc, raw, path)};
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, StoreFormat::BusyTimeoutMs);
  SqliteStatement id(raw, "PRAGMA application_id");
  rc = id.Step();
  if (rc != SQLITE_ROW) return {nullptr, DescribeStoreFailure(rc, raw, path)};
  if (id.Int(0) != StoreFormat::ApplicationId)
    return {nullptr, StoreName(path) + " is not a Drawlens draw store, so it keeps no tickets."};
  if (access == Access::ReadWrite)
    if (std::optional<std::string> error = WriteConnectionSettings(raw, path))
      return {nullptr, *error};
  table->calendarCount_ = CalendarFor(game)->Count();
  return {std::move(table), {}};
}

TicketTable::~TicketTable() {
  sqlite3_close(db_);
}

std::string TicketTable::Failed() const {
  return "The tickets of " + path_ + " could not be saved: ";
}

std::optional<std::string> TicketTable::Check(const Ticket& ticket) const {
  if (std::optional<std::string> problem = TicketProblem(game_, ticket, calendarCount_))
    return "the ticket " + TicketNumbersText(ticket.numbers) + " is not one of " + game_.name +
           ": " + *problem + ".";
  return std::nullopt;
}

TicketTable::Read TicketTable::Tickets() const {
  Read read;
  int rc = SQLITE_OK;
  if (!HasTicketTable(db_, rc)) {
    if (rc != SQLITE_ROW) read.error = DescribeStoreFailure(rc, db_, path_);
    return read;
  }
  SqliteStatement rows(
      db_, "SELECT id, name, numbers, bonus, from_idx, drawings FROM tickets ORDER BY id");
  while ((rc = rows.Step()) == SQLITE_ROW) {
    const std::optional<Draw> numbers = DrawOf(rows.Text(2), rows.Text(3));
    Ticket ticket{rows.Int(0), rows.Text(1), numbers.value_or(Draw{}),
                  static_cast<int>(rows.Int(4)), static_cast<int>(rows.Int(5))};
    std::optional<std::string> problem =
        numbers ? TicketProblem(game_, ticket, calendarCount_) : "its numbers do not read";
    if (problem) {
      read.error = "The ticket " + std::to_string(ticket.id) + " of " + path_ +
                   " cannot be read: " + *problem + ".";
      read.tickets.clear();
      return read;
    }
    read.tickets.push_back(std::move(ticket));
  }
  if (rc != SQLITE_DONE) {
    read.error = DescribeStoreFailure(rc, db_, path_);
    read.tickets.clear();
  }
  return read;
}

std::optional<std::string> TicketTable::Add(std::vector<Ticket>& tickets) {
  for (const Ticket& ticket : tickets)
    if (std::optional<std::string> problem = Check(ticket)) return Failed() + *problem;
  int rc = SQLITE_OK;
  if (!Exec(db_, "BEGIN IMMEDIATE", rc)) return Failed() + StoreFailureReason(rc, db_) + ".";
  std::vector<std::int64_t> ids;
  if (Exec(db_, TicketSchema, rc)) {
    SqliteStatement insert(db_,
                           "INSERT INTO tickets (name, numbers, bonus, from_idx, drawings) VALUES "
                           "(?1, ?2, ?3, ?4, ?5)");
    for (const Ticket& ticket : tickets) {
      insert.Reset();
      BindTicket(insert, ticket);
      if ((rc = insert.Step()) != SQLITE_DONE) break;
      ids.push_back(sqlite3_last_insert_rowid(db_));
    }
    if (ids.size() == tickets.size()) Exec(db_, "COMMIT", rc);
  }
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    const std::string why = StoreFailureReason(rc, db_);
    Exec(db_, "ROLLBACK", rc);
    return Failed() + why + ".";
  }
  for (std::size_t i = 0; i < tickets.size(); ++i) tickets[i].id = ids[i];
  return std::nullopt;
}

std::optional<std::string> TicketTable::Change(const Ticket& ticket) {
  if (std::optional<std::string> problem = Check(ticket)) return Failed() + *problem;
  int rc = SQLITE_OK;
  if (!HasTicketTable(db_, rc))
    return Failed() + "it holds no ticket " + std::to_string(ticket.id) + ".";
  SqliteStatement update(db_,
                         "UPDATE tickets SET name = ?1, numbers = ?2, bonus = ?3, from_idx = ?4, "
                         "drawings = ?5 WHERE id = ?6");
  BindTicket(update, ticket);
  update.Bind(6, ticket.id);
  if ((rc = update.Step()) != SQLITE_DONE) return Failed() + StoreFailureReason(rc, db_) + ".";
  if (sqlite3_changes(db_) == 0)
    return Failed() + "it holds no ticket " + std::to_string(ticket.id) + ".";
  return std::nullopt;
}

std::optional<bool> TicketTable::Holds(std::int64_t id) const {
  int rc = SQLITE_OK;
  const bool table = HasTicketTable(db_, rc);
  if (rc != SQLITE_ROW) return std::nullopt;
  if (!table) return false;
  SqliteStatement find(db_, "SELECT 1 FROM tickets WHERE id = ?1");
  find.Bind(1, id);
  rc = find.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return std::nullopt;
  return rc == SQLITE_ROW;
}

std::optional<std::string> TicketTable::Remove(std::int64_t id) {
  int rc = SQLITE_OK;
  const std::string none = "it holds no ticket " + std::to_string(id) + ".";
  if (!HasTicketTable(db_, rc)) return Failed() + none;
  SqliteStatement remove(db_, "DELETE FROM tickets WHERE id = ?1");
  remove.Bind(1, id);
  if ((rc = remove.Step()) != SQLITE_DONE) return Failed() + StoreFailureReason(rc, db_) + ".";
  if (sqlite3_changes(db_) == 0) return Failed() + none;
  return std::nullopt;
}
