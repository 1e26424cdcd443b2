#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/Ticket.h"

class DrawStore;
struct AppState;

// The tickets of a history's store: where they are kept, and what a write of
// drawings did for them. A CSV history file keeps none.

// The store that keeps the tickets of a run's history, or why it has none.
struct TicketPlace {
  std::optional<std::string> path;
  std::string error;
};
TicketPlace TicketPlaceOf(const DrawStore* store);
TicketPlace TicketPlaceAt(const std::string& storePath);

struct KeptTickets {
  std::vector<Ticket> tickets;
  std::optional<std::string> error;
};
// The tickets of the store at `path` for the history's game; none while the store does not exist.
KeptTickets ReadKeptTickets(const std::string& path, const Game& game);

// What the drawings a write brought (those of `after` that `before` lacked or
// held otherwise) did for the tickets of the store at `path`, as lines for a
// message; empty when the store keeps no ticket.
std::string TicketNewsOfWrite(const std::string& path, const DrawHistory& before,
                              const DrawHistory& after);

// The same for the one drawing of archive index `index` that was saved by hand.
std::string TicketNewsOfDrawing(const std::string& path, const DrawHistory& history, int index);

// The next drawing of the history: where a ticket bought now is played from.
int NextDrawingOf(const DrawHistory& history);

// Adds tickets to the store of the program's history (the wheel's, the filter's,
// Check My Numbers'), played from the next drawing on with every drawing after;
// `name` names each. What went wrong, or nothing.
std::optional<std::string> AddTicketsToStore(const AppState& state,
                                             const std::vector<Draw>& tickets,
                                             const std::string& name = {});
