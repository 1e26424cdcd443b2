#pragma once

#include <array>
#include <vector>

#include "history/DrawHistory.h"

// A past drawing that matched three or more numbers of a ticket.
struct MatchedDrawing {
  int index = 0;  // in DrawArchive
  Draw draw;
  std::vector<int> matched;  // the ticket's numbers it held, ascending
};

// A ticket against every drawing of the archive.
struct TicketCheck {
  Draw ticket;
  int drawings = 0;
  std::array<int, 6> matches{};       // entry k: drawings that matched exactly k numbers
  std::array<double, 6> expected{};   // entry k: what a fair draw gives over as many drawings
  std::vector<MatchedDrawing> found;  // three or more matches, oldest first
};

TicketCheck CheckTicket(const DrawHistory& history, const Draw& ticket);
