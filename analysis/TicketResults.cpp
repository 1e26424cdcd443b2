#include "analysis/TicketResults.h"

#include <algorithm>
#include <map>

#include "analysis/TicketCheck.h"
#include "history/DrawCalendar.h"

namespace {

int Matches(const Draw& ticket, const Draw& draw) {
  int count = 0;
  for (auto n : ticket.Numbers()) count += draw.Contains(n) ? 1 : 0;
  return count;
}

}  // namespace

std::vector<TicketResult> ResultsOf(const DrawHistory& history, const Ticket& ticket) {
  const Game& game = GameOf(history);
  std::vector<TicketResult> results;
  const int first = std::max(ticket.from, history.Origin);
  const int end = history.Origin + history.DrawCount;
  for (int index = first; index < end && PlayedFor(ticket, index); ++index) {
    const Draw& draw = history.DrawArchive[static_cast<std::size_t>(index - history.Origin)];
    results.push_back({index, Matches(ticket.numbers, draw),
                       game.bonusNumbers > 0 ? BonusMatched(game, ticket.numbers, draw) : 0});
  }
  return results;
}

std::string NewsText(const std::vector<std::string>& lines, std::size_t limit) {
  std::string text;
  const std::size_t skipped = lines.size() > limit ? lines.size() - limit : 0;
  if (skipped > 0)
    text = std::to_string(skipped) + (skipped == 1 ? " line" : " lines") +
           " about earlier drawings left out (drawlens report tickets has every one).\n";
  for (std::size_t i = skipped; i < lines.size(); ++i) text += lines[i] + ".\n";
  if (!text.empty()) text.pop_back();
  return text;
}

std::string DrawingDateText(const DrawHistory& history, int index) {
  const GameCalendar& calendar = CalendarOf(history);
  const CivilDate date = calendar.DateOf(index);
  std::string text = std::string(WeekdayName(WeekdayOf(date))) + " " +
                     std::string(MonthName(date.month)) + " " + std::to_string(date.day) + ", " +
                     std::to_string(date.year);
  return WithDrawingName(std::move(text), calendar.DrawingsThatDay(index) > 1
                                              ? calendar.DrawingName(index)
                                              : std::string());
}

std::vector<std::string> TicketNews(const DrawHistory& history, std::span<const Ticket> tickets,
                                    std::span<const int> indexes) {
  std::vector<std::string> news;
  for (const int index : indexes) {
    if (index < history.Origin || index >= history.Origin + history.DrawCount) continue;
    const Draw& draw = history.DrawArchive[static_cast<std::size_t>(index - history.Origin)];
    std::map<int, int, std::greater<>> byMatches;  // matches -> tickets, most first
    int played = 0;
    for (const Ticket& ticket : tickets)
      if (PlayedFor(ticket, index)) {
        ++played;
        if (const int matches = Matches(ticket.numbers, draw); matches > 0) ++byMatches[matches];
      }
    if (played > 0 && byMatches.empty())
      news.push_back((played == 1 ? std::string("The one ticket played matched no number")
                                  : "None of the " + std::to_string(played) +
                                        " tickets played matched a number") +
                     " on " + DrawingDateText(history, index));
    for (const auto& [matches, count] : byMatches)
      news.push_back(std::to_string(count) + (count == 1 ? " ticket" : " tickets") + " matched " +
                     std::to_string(matches) + (matches == 1 ? " number" : " numbers") + " on " +
                     DrawingDateText(history, index));
  }
  return news;
}
