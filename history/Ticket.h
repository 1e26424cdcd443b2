#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/Draw.h"
#include "history/Game.h"

// A ticket the player keeps: the game's k numbers (and the bonus numbers of the
// game's own bonus pool, when it has one and the ticket holds them), the drawings
// it is played for, and a name of the player's choosing.
struct Ticket {
  std::int64_t id = 0;  // the store's, stable while it is kept; 0 before it is stored
  std::string name;
  Draw numbers;
  int from = 0;      // the calendar index of the first drawing it is played for
  int drawings = 0;  // how many drawings from there; 0 for every one on
  friend bool operator==(const Ticket&, const Ticket&) = default;
};

// The longest name a ticket keeps.
inline constexpr std::size_t TicketNameLimit = 100;

// What is wrong with the ticket for the game, as a clause, or nothing: k different
// numbers of 1..N, no bonus numbers or the game's own pool's, drawings from one of
// the game's schedule.
std::optional<std::string> TicketProblem(const Game& game, const Ticket& ticket, int calendarCount);

// Whether the ticket is played for the drawing of calendar index `index`.
constexpr bool PlayedFor(const Ticket& ticket, int index) {
  return index >= ticket.from && (ticket.drawings == 0 || index < ticket.from + ticket.drawings);
}

// "3 9 14 22 29" and the bonus numbers as "7" (empty without), as the store and CSV keep them.
std::string TicketNumbersText(const Draw& numbers);
std::string TicketBonusText(const Draw& numbers);
