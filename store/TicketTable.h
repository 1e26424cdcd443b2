#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/Game.h"
#include "history/Ticket.h"

struct sqlite3;

// The player's tickets of a store's game, kept in the store beside its draws:
//   tickets (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, numbers TEXT
//            ("3 9 14 22 29"), bonus TEXT ("" or "7"), from_idx INTEGER (the
//            calendar index of the first drawing played), drawings INTEGER
//            (0 for every drawing from there on)) STRICT
// made by the first write that needs it, in a store of either version: a
// Drawlens without tickets reads the store as before. AUTOINCREMENT keeps the id
// of a removed ticket from being given again. Every write is one transaction
// and every ticket is checked against the game's rules before it is written and
// when it is read.
class TicketTable {
 public:
  enum class Access { ReadOnly, ReadWrite };
  struct Opened {
    std::unique_ptr<TicketTable> table;  // null when the store could not be opened
    std::string error;
  };
  struct Read {
    std::vector<Ticket> tickets;       // by id
    std::optional<std::string> error;  // why they could not be read
  };

  // The tickets of the Drawlens store at `path` (already checked as the store of
  // `game`) on a connection of their own.
  static Opened Open(const std::string& path, const Game& game, Access access);
  ~TicketTable();
  TicketTable(const TicketTable&) = delete;
  TicketTable& operator=(const TicketTable&) = delete;

  Read Tickets() const;
  // Adds every ticket or none; their ids are set.
  std::optional<std::string> Add(std::vector<Ticket>& tickets);
  // Replaces the ticket of the same id.
  std::optional<std::string> Change(const Ticket& ticket);
  std::optional<std::string> Remove(std::int64_t id);
  // Whether a ticket of `id` is kept, asked without reading the others (one of
  // them may be damaged); nothing when the table cannot be read.
  std::optional<bool> Holds(std::int64_t id) const;

 private:
  TicketTable(std::string path, sqlite3* db, Game game)
      : path_(std::move(path)), db_(db), game_(std::move(game)) {}
  std::optional<std::string> Check(const Ticket& ticket) const;
  std::string Failed() const;

  std::string path_;
  sqlite3* db_;
  Game game_;
  int calendarCount_ = 0;
};
