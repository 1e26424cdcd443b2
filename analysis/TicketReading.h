#pragma once

#include <string>
#include <string_view>

#include "history/Draw.h"

// A ticket as the user typed it: numbers separated by commas or blanks.
struct TicketReading {
  enum class Status {
    Empty,       // nothing typed yet
    Incomplete,  // fewer than five numbers, none of them wrong
    Invalid,     // a word that is no number, a number outside 1..30, a repeat, or more than five
    Complete,    // five different numbers 1..30
  };
  Status status = Status::Empty;
  Draw ticket;          // ascending; holds the numbers only when Complete
  std::string problem;  // what is wrong or missing, in words; empty when Complete
};

TicketReading ReadTicket(std::string_view text);
