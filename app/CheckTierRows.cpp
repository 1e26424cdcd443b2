#include "app/CheckTierRows.h"

#include <QStandardItemModel>

#include "analysis/MatchOdds.h"
#include "app/TableItems.h"
#include "app/ToolTexts.h"

namespace CheckTierRows {

namespace {

QString Expected(double value) {
  return value < 1 ? QString::number(value, 'g', 2) : QString::number(value, 'f', 1);
}

QStringList Headers(const std::vector<int>& tickets) {
  QStringList headers{"Matched", "Odds", "Expected"};
  for (int t : tickets) headers << QString("Ticket %1").arg(t + 1);
  return headers;
}

QList<QStandardItem*> FiguresRow(const QString& tier, double probability, int drawings) {
  const double against = 1.0 / probability;
  const double expected = drawings * probability;
  return {TableItems::Text(tier), TableItems::Number(ToolTexts::OddsText(against), against),
          TableItems::Number(Expected(expected), expected)};
}

}  // namespace

void FillTiers(QStandardItemModel& model, const Game& game, int drawings,
               const std::vector<int>& tickets, const std::vector<TicketCheck>& checks) {
  model.clear();
  model.setHorizontalHeaderLabels(Headers(tickets));
  const int numbers = game.numbers;
  for (int k = numbers; k >= LowestListedTier; --k) {
    const double against = MatchOddsAgainst(k, numbers, game.of);
    const double expected = drawings * MatchProbability(k, numbers, game.of);
    QList<QStandardItem*> row{TableItems::Text(QString("%1 of %2").arg(k).arg(numbers)),
                              TableItems::Number(ToolTexts::OddsText(against), against),
                              TableItems::Number(Expected(expected), expected)};
    for (const TicketCheck& check : checks)
      row << TableItems::Number(QString::number(check.matches[k]), check.matches[k]);
    model.appendRow(row);
  }
}

void FillBonusTiers(QStandardItemModel& model, const Game& game, int drawings,
                    const std::vector<int>& tickets, const std::vector<TicketCheck>& checks) {
  model.clear();
  model.setHorizontalHeaderLabels(Headers(tickets));
  for (int k = game.numbers; k >= 0; --k)
    for (int b = game.bonusNumbers; b >= 0; --b) {
      const double probability = TierProbability(game, k, b);
      if (probability <= 0) continue;
      QList<QStandardItem*> row = FiguresRow(
          QString("%1 of %2 + %3 bonus").arg(k).arg(game.numbers).arg(b), probability, drawings);
      for (const TicketCheck& check : checks)
        row << (check.hasBonusTiers ? TableItems::Number(QString::number(check.tierMatches[k][b]),
                                                         check.tierMatches[k][b])
                                    : TableItems::Number("-", -1));
      model.appendRow(row);
    }
}

int BonusTierCount(const Game& game) {
  int count = 0;
  for (int k = game.numbers; k >= 0; --k)
    for (int b = game.bonusNumbers; b >= 0; --b) count += TierProbability(game, k, b) > 0 ? 1 : 0;
  return count;
}

}  // namespace CheckTierRows
