#include "analysis/TicketCheck.h"

#include "analysis/MatchOdds.h"

int BonusMatched(const Game& game, const Draw& ticket, const Draw& draw) {
  const std::span<const std::uint8_t> mine = game.bonusOf == 0 ? ticket.Numbers() : ticket.Bonus();
  int count = 0;
  for (auto drawn : draw.Bonus())
    for (auto number : mine) count += number == drawn ? 1 : 0;
  return count;
}

double TierProbability(const Game& game, int matched, int bonusMatched) {
  const int k = game.numbers;
  const int n = game.of;
  const int b = game.bonusNumbers;
  const double main = MatchProbability(matched, k, n);
  if (b == 0) return bonusMatched == 0 ? main : 0.0;
  if (game.bonusOf == 0)
    return main *
           static_cast<double>(Choose(k - matched, bonusMatched) *
                               Choose(n - 2 * k + matched, b - bonusMatched)) /
           static_cast<double>(Choose(n - k, b));
  return main * MatchProbability(bonusMatched, b, game.bonusOf);
}

TicketCheck CheckTicket(const DrawHistory& history, const Draw& ticket) {
  const Game& game = GameOf(history);
  TicketCheck check;
  check.ticket = ticket;
  check.numbers = game.numbers;
  check.bonusNumbers = game.bonusNumbers;
  check.hasBonusTiers =
      game.bonusNumbers > 0 && (game.bonusOf == 0 || ticket.bonusCount == game.bonusNumbers);
  check.drawings = static_cast<int>(history.DrawArchive.size());
  for (int index = 0; index < check.drawings; ++index) {
    const Draw& draw = history.DrawArchive[index];
    int count = 0;
    for (auto number : ticket.Numbers()) count += draw.Contains(number) ? 1 : 0;
    ++check.matches[count];
    const int bonus = check.hasBonusTiers ? BonusMatched(game, ticket, draw) : 0;
    ++check.tierMatches[count][bonus];
    if (count < 3) continue;
    MatchedDrawing& found = check.found.emplace_back(MatchedDrawing{index, draw, {}, bonus});
    for (auto number : ticket.Numbers())
      if (draw.Contains(number)) found.matched.push_back(number);
  }
  for (int j = 0; j <= game.numbers; ++j) {
    check.expected[j] = check.drawings * MatchProbability(j, game.numbers, game.of);
    if (!check.hasBonusTiers) continue;
    for (int i = 0; i <= game.bonusNumbers; ++i)
      check.tierExpected[j][i] = check.drawings * TierProbability(game, j, i);
  }
  return check;
}
