#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/GameCalendar.h"
#include "history/Ticket.h"

// Tickets as a CSV file, the shape `tickets export` writes and `tickets import`
// and My Tickets read:
//   Id,Name,Numbers,Bonus,From,Drawings
//   4,Birthdays,3 9 14 22 29,,1997-06-30,10
// Numbers and Bonus are blank-separated in their field (or dashes, or commas in a
// quoted field); From is the date of the first drawing played (and the name of
// the drawing on a day of several, "2016-01-01 Evening"), Drawings 0 or empty for
// every drawing from there on. A file without that header holds a ticket a line,
// its numbers alone.

inline constexpr std::string_view TicketCsvHeader = "Id,Name,Numbers,Bonus,From,Drawings";

std::string TicketsCsv(const std::vector<Ticket>& tickets, const GameCalendar& calendar);

struct TicketsRead {
  std::vector<Ticket> tickets;  // ids 0: the store gives them
  std::string error;            // "line 3: ..." when the file cannot be taken
};

// Every ticket of the text, for the calendar's game; a ticket without a date is
// played from the drawing `next`.
TicketsRead ReadTicketsCsv(std::string_view text, const GameCalendar& calendar, int next);

// A ticket typed as the command line and the dialog take it: its numbers
// ("3 9 14 22 29", "3-9-14-22-29" or "3,9,14,22,29") and bonus numbers.
struct TicketTyped {
  Draw numbers;
  std::string error;  // what is wrong, empty when the ticket is whole
};
// The first drawing on or after a date "YYYY-MM-DD", or the drawing a date and
// its name give ("2016-01-01 Evening", as IsoDrawingText writes it); nothing for
// another text or a name the day does not have.
std::optional<int> FirstDrawingFrom(const GameCalendar& calendar, const std::string& text);

TicketTyped ReadTicketNumbers(std::string_view numbers, std::string_view bonus, const Game& game);
