#include "cli/ToolReports.h"

#include <QJsonArray>
#include <QString>

#include <cmath>

#include "analysis/Backtest.h"
#include "analysis/MatchOdds.h"
#include "analysis/RandomnessTest.h"
#include "analysis/TicketCheck.h"
#include "app/ToolTexts.h"
#include "history/DrawCalendar.h"
#include "store/HistoryFile.h"

namespace {

// The tiers listed: k numbers matched down to 2.
constexpr int LowestListedTier = 2;

constexpr const char* KeysHelp =
    "\n"
    "The keys of check, randomness and backtest:\n"
    "  check       {\"Tickets\": [...]}, one object per --numbers in the order given: Numbers "
    "(the\n"
    "              ticket, ascending), Matches, Expected, Odds, OddsAgainst and Drawings.\n"
    "              Matches, Expected, Odds and OddsAgainst are objects keyed \"5\", \"4\", \"3\",\n"
    "              \"2\" by the numbers matched: Matches counts the past drawings, Expected is\n"
    "              what a fair draw gives over as many drawings, Odds is the chance per drawing\n"
    "              as \"1 in N\" and OddsAgainst its N (the hypergeometric odds of 5 of 30: 5 of\n"
    "              5 is \"1 in 142,506\"). Drawings: every drawing with 3 or more matches, oldest "
    "first, with\n"
    "              Index, Date (YYYY-MM-DD), DateText, Numbers, Matched and Matches.\n"
    "  randomness  Draws, Statistic, DegreesOfFreedom (29), PValue and Numbers: the chi-square\n"
    "              goodness-of-fit test of the thirty counts of window W against a fair draw. The\n"
    "              five numbers of a drawing are different, so the counts are not independent\n"
    "              multinomial counts: the Pearson sum is scaled by (N - 1) / (N - k) = 29/25 for\n"
    "              k = 5 of N = 30 numbers, which makes it chi-square with 29 degrees of freedom.\n"
    "              Numbers: thirty objects in number order with Number, Count, Expected,\n"
    "              StandardisedResidual ((Count - Expected) / sqrt(Expected x 25/30)), "
    "CurrentSkip\n"
    "              (draws since the number last came, over every draw) and SkipProbability "
    "((25/30)\n"
    "              to the power CurrentSkip: the chance that a fair draw keeps a number away that\n"
    "              long or longer).\n"
    "  backtest    For every drawing with a full window of draws before it, the strategy picks\n"
    "              five numbers from the draws before it alone; ties go to the smaller number.\n"
    "              hot: the five most drawn in window W (1..5); cold: the five least drawn;\n"
    "              overdue: the five of highest 'OVERDUE' rating over the 200 draws before,\n"
    "              whatever W, so it tests the drawings from index 200 on; random: five at random\n"
    "              from --seed N. Keys: Strategy, FirstDrawing (the first index tested), "
    "Drawings,\n"
    "              MatchCounts and ExpectedMatchCounts (six entries: drawings that matched 0..5),\n"
    "              MeanMatches, ExpectedMeanMatches (5 x 5 / 30), PooledTiers, Statistic,\n"
    "              DegreesOfFreedom and PValue, the chi-square test of MatchCounts against the\n"
    "              hypergeometric odds. Tiers that expect few drawings are pooled: from 5 matches\n"
    "              down, each tier joins the one below until the group expects at least 5\n"
    "              drawings, and a remainder at 0 matches joins the group above it. PooledTiers\n"
    "              lists the groups (First, Last, Observed, Expected); DegreesOfFreedom is their\n"
    "              number less one. With a single group there is no test: Statistic and PValue "
    "are\n"
    "              null, as MeanMatches is when no drawing has a full window before it.\n"
    "  frequency and overdue also give PValue, the randomness test of the same window (overdue:\n"
    "  the past 200 draws).\n";

template <typename Values>
QJsonArray ArrayOf(const Values& values, std::size_t count = 0) {
  QJsonArray array;
  std::size_t taken = 0;
  for (auto value : values) {
    if (count > 0 && taken++ == count) break;
    array.append(QJsonValue(static_cast<double>(value)));
  }
  return array;
}

// An object keyed "5", "4", "3", "2" by the numbers matched: k down to 2.
template <typename ValueOf>
QJsonObject ByTier(int numbers, ValueOf valueOf) {
  QJsonObject tiers;
  for (int k = numbers; k >= LowestListedTier; --k) tiers[QString::number(k)] = valueOf(k);
  return tiers;
}

// Every tier of numbers and bonus numbers matched, from k and all the bonus down.
QJsonArray BonusTiers(const TicketCheck& check, const Game& game) {
  QJsonArray tiers;
  for (int k = check.numbers; k >= 0; --k)
    for (int b = check.bonusNumbers; b >= 0; --b) {
      const double against = 1.0 / TierProbability(game, k, b);
      if (!std::isfinite(against)) continue;
      tiers.append(QJsonObject{{"Numbers", k},
                               {"Bonus", b},
                               {"Matches", check.tierMatches[k][b]},
                               {"Expected", check.tierExpected[k][b]},
                               {"Odds", ToolTexts::OddsText(against)},
                               {"OddsAgainst", against}});
    }
  return tiers;
}

QJsonValue Optional(const std::optional<double>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject TicketJson(const DrawHistory& history, const TicketCheck& check) {
  const Game& game = GameOf(history);
  const int k = game.numbers;
  const int n = game.of;
  QJsonArray drawings;
  for (const MatchedDrawing& found : check.found) {
    QJsonObject drawing{
        {"Index", found.index},
        {"Date", QString::fromStdString(IsoDateOfArchiveDraw(history, found.index))},
        {"DateText", QString::fromStdString(DateTextOf(DateOfArchiveDraw(history, found.index)))},
        {"Numbers", ArrayOf(found.draw.Numbers())},
        {"Matched", ArrayOf(found.matched)},
        {"Matches", static_cast<int>(found.matched.size())}};
    if (check.hasBonusTiers) {
      drawing["Bonus"] = ArrayOf(found.draw.Bonus());
      drawing["BonusMatched"] = found.bonusMatched;
    }
    drawings.append(drawing);
  }
  QJsonObject ticket{
      {"Numbers", ArrayOf(check.ticket.Numbers())},
      {"Matches", ByTier(k, [&](int j) { return QJsonValue(check.matches[j]); })},
      {"Expected", ByTier(k, [&](int j) { return QJsonValue(check.expected[j]); })},
      {"Odds",
       ByTier(k,
              [&](int j) { return QJsonValue(ToolTexts::OddsText(MatchOddsAgainst(j, k, n))); })},
      {"OddsAgainst", ByTier(k, [&](int j) { return QJsonValue(MatchOddsAgainst(j, k, n)); })},
      {"Drawings", drawings}};
  if (check.ticket.bonusCount > 0) ticket["Bonus"] = ArrayOf(check.ticket.Bonus());
  if (check.hasBonusTiers) ticket["BonusTiers"] = BonusTiers(check, game);
  return ticket;
}

}  // namespace

QJsonObject CheckReport(const ReportInput& input) {
  QJsonArray tickets;
  for (const Draw& ticket : input.tickets)
    tickets.append(TicketJson(*input.history, CheckTicket(*input.history, ticket)));
  return {{"Tickets", tickets}};
}

QJsonObject RandomnessReport(const ReportInput& input) {
  const RandomnessTest test = TestRandomness(*input.history, input.window);
  QJsonArray numbers;
  for (const NumberFit& fit : test.numbers)
    numbers.append(QJsonObject{{"Number", fit.number},
                               {"Count", fit.count},
                               {"Expected", fit.expected},
                               {"StandardisedResidual", fit.residual},
                               {"CurrentSkip", fit.currentSkip},
                               {"SkipProbability", fit.skipProbability}});
  return {{"Draws", test.draws},
          {"Statistic", test.statistic},
          {"DegreesOfFreedom", test.degreesOfFreedom},
          {"PValue", test.pValue},
          {"Numbers", numbers}};
}

QJsonObject BacktestReport(const ReportInput& input) {
  const Backtest result = RunBacktest(*input.history, input.strategy, input.window,
                                      static_cast<std::uint32_t>(input.seed));
  const auto tiers = static_cast<std::size_t>(result.numbers) + 1;
  QJsonArray pooled;
  for (const TierGroup& group : result.test.groups)
    pooled.append(QJsonObject{{"First", group.first},
                              {"Last", group.last},
                              {"Observed", group.observed},
                              {"Expected", group.expected}});
  return {{"Strategy", QString::fromUtf8(NameOf(input.strategy).data(),
                                         static_cast<qsizetype>(NameOf(input.strategy).size()))},
          {"FirstDrawing", result.firstDrawing},
          {"Drawings", result.drawings},
          {"MatchCounts", ArrayOf(result.matchCounts, tiers)},
          {"ExpectedMatchCounts", ArrayOf(result.expectedCounts, tiers)},
          {"MeanMatches", Optional(result.meanMatches)},
          {"ExpectedMeanMatches", result.expectedMeanMatches},
          {"PooledTiers", pooled},
          {"Statistic", result.test.degreesOfFreedom > 0 ? QJsonValue(result.test.statistic)
                                                         : QJsonValue(QJsonValue::Null)},
          {"DegreesOfFreedom", result.test.degreesOfFreedom},
          {"PValue", Optional(result.test.pValue)}};
}

const char* ToolReportsHelp() {
  return KeysHelp;
}
