#include "history/Ticket.h"

std::optional<std::string> TicketProblem(const Game& game, const Ticket& ticket,
                                         int calendarCount) {
  Draw main = ticket.numbers;
  main.bonusCount = 0;
  if (!IsValidDraw(main, game.numbers, game.of))
    return "its numbers are not " + std::to_string(game.numbers) + " different ones of 1.." +
           std::to_string(game.of);
  if (ticket.numbers.bonusCount != 0) {
    if (!TicketHasBonus(game)) return "the game draws no bonus numbers of a pool of their own";
    if (ticket.numbers.bonusCount != game.bonusNumbers || !IsValidGameDraw(game, ticket.numbers))
      return "its bonus numbers are not " + std::to_string(game.bonusNumbers) +
             (game.bonusNumbers == 1 ? " number" : " different numbers") + " of 1.." +
             std::to_string(game.bonusOf);
  }
  if (ticket.name.size() > TicketNameLimit)
    return "its name is longer than " + std::to_string(TicketNameLimit) + " characters";
  if (ticket.from < 0 || ticket.from >= calendarCount)
    return "it is not played from a drawing of the game's schedule";
  if (ticket.drawings < 0) return "its count of drawings is negative";
  return std::nullopt;
}

std::string TicketNumbersText(const Draw& numbers) {
  std::string text;
  for (auto n : numbers.Numbers()) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string TicketBonusText(const Draw& numbers) {
  std::string text;
  for (auto n : numbers.Bonus()) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}
