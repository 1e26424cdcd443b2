#pragma once

#include <string>
#include <string_view>

#include "history/Draw.h"
#include "history/Game.h"

// A ticket as the user typed it: numbers separated by commas, blanks or dashes
// ("3 9 14 22 29", "3,9,14,22,29", "3-9-14-22-29").
struct TicketReading {
  enum class Status {
    Empty,       // nothing typed yet
    Incomplete,  // fewer than the game's k numbers, none of them wrong
    Invalid,     // a word that is no number, a number outside 1..N, a repeat, or more than k
    Complete,    // k different numbers 1..N
  };
  Status status = Status::Empty;
  Draw ticket;          // ascending; holds the numbers only when Complete
  std::string problem;  // what is wrong or missing, in words; empty when Complete
};

// The game's k numbers of 1..N (the default game's five of 1..30).
TicketReading ReadTicket(std::string_view text, const Game& game = LittleLotto());

// The bonus numbers of a ticket already read, for a game whose bonus drawing has
// a pool of its own: its b different numbers of 1..M, kept in the order typed.
TicketReading ReadTicketBonus(std::string_view text, const Game& game, const Draw& ticket);
