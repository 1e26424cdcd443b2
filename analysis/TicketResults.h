#pragma once

#include <span>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/Ticket.h"

// One drawing of the history a ticket was played for.
struct TicketResult {
  int index = 0;         // the drawing's calendar index
  int matches = 0;       // of the ticket's k numbers
  int bonusMatched = 0;  // the drawing's bonus numbers the ticket holds (the main pool's
                         // among its numbers, the bonus pool's among its bonus numbers)
};

// Every drawing of the history the ticket is played for, oldest first.
std::vector<TicketResult> ResultsOf(const DrawHistory& history, const Ticket& ticket);

// What the drawings of the calendar indexes (ascending) did for the tickets, in one line per
// drawing that matched: "2 tickets matched 3 numbers on Monday June 30, 1997", or "None of the 2
// tickets played matched a number on ..."; a drawing no ticket is played for says nothing.
std::vector<std::string> TicketNews(const DrawHistory& history, std::span<const Ticket> tickets,
                                    std::span<const int> indexes);
// The lines as one text, a line each, the last `limit` of them and how many more there were.
std::string NewsText(const std::vector<std::string>& lines, std::size_t limit = 8);

// "Monday June 30, 1997" (and ", Evening" for a drawing of a day of several).
std::string DrawingDateText(const DrawHistory& history, int index);
