#include "analysis/TicketCheck.h"

#include "analysis/MatchOdds.h"

TicketCheck CheckTicket(const DrawHistory& history, const Draw& ticket) {
  TicketCheck check;
  check.ticket = ticket;
  check.drawings = static_cast<int>(history.DrawArchive.size());
  for (int index = 0; index < check.drawings; ++index) {
    const Draw& draw = history.DrawArchive[index];
    int count = 0;
    for (auto number : ticket.Numbers()) count += draw.Contains(number) ? 1 : 0;
    ++check.matches[count];
    if (count < 3) continue;
    MatchedDrawing& found = check.found.emplace_back(MatchedDrawing{index, draw, {}});
    for (auto number : ticket.Numbers())
      if (draw.Contains(number)) found.matched.push_back(number);
  }
  for (int k = 0; k <= NumbersPerDraw; ++k)
    check.expected[k] = check.drawings * MatchProbability(k);
  return check;
}
