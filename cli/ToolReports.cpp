#include "cli/ToolReports.h"

#include <QJsonArray>
#include <QString>

#include "analysis/Backtest.h"
#include "analysis/MatchOdds.h"
#include "analysis/RandomnessTest.h"
#include "analysis/TicketCheck.h"
#include "app/ToolTexts.h"
#include "history/DrawCalendar.h"
#include "store/HistoryFile.h"

namespace {

constexpr int ListedTiers[] = {5, 4, 3, 2};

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
QJsonArray ArrayOf(const Values& values) {
  QJsonArray array;
  for (auto value : values) array.append(QJsonValue(static_cast<double>(value)));
  return array;
}

// An object keyed "5", "4", "3", "2" by the numbers matched.
template <typename ValueOf>
QJsonObject ByTier(ValueOf valueOf) {
  QJsonObject tiers;
  for (int k : ListedTiers) tiers[QString::number(k)] = valueOf(k);
  return tiers;
}

QJsonValue Optional(const std::optional<double>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject TicketJson(const TicketCheck& check) {
  QJsonArray drawings;
  for (const MatchedDrawing& found : check.found)
    drawings.append(
        QJsonObject{{"Index", found.index},
                    {"Date", QString::fromStdString(IsoDateOfDraw(found.index))},
                    {"DateText", QString::fromStdString(DateTextOf(DateOfDraw(found.index)))},
                    {"Numbers", ArrayOf(found.draw.Numbers())},
                    {"Matched", ArrayOf(found.matched)},
                    {"Matches", static_cast<int>(found.matched.size())}});
  return {
      {"Numbers", ArrayOf(check.ticket.Numbers())},
      {"Matches", ByTier([&](int k) { return QJsonValue(check.matches[k]); })},
      {"Expected", ByTier([&](int k) { return QJsonValue(check.expected[k]); })},
      {"Odds", ByTier([](int k) { return QJsonValue(ToolTexts::OddsText(MatchOddsAgainst(k))); })},
      {"OddsAgainst", ByTier([](int k) { return QJsonValue(MatchOddsAgainst(k)); })},
      {"Drawings", drawings}};
}

}  // namespace

QJsonObject CheckReport(const ReportInput& input) {
  QJsonArray tickets;
  for (const Draw& ticket : input.tickets)
    tickets.append(TicketJson(CheckTicket(*input.history, ticket)));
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
  QJsonArray tiers;
  for (const TierGroup& group : result.test.groups)
    tiers.append(QJsonObject{{"First", group.first},
                             {"Last", group.last},
                             {"Observed", group.observed},
                             {"Expected", group.expected}});
  return {{"Strategy", QString::fromUtf8(NameOf(input.strategy).data(),
                                         static_cast<qsizetype>(NameOf(input.strategy).size()))},
          {"FirstDrawing", result.firstDrawing},
          {"Drawings", result.drawings},
          {"MatchCounts", ArrayOf(result.matchCounts)},
          {"ExpectedMatchCounts", ArrayOf(result.expectedCounts)},
          {"MeanMatches", Optional(result.meanMatches)},
          {"ExpectedMeanMatches", result.expectedMeanMatches},
          {"PooledTiers", tiers},
          {"Statistic", result.test.degreesOfFreedom > 0 ? QJsonValue(result.test.statistic)
                                                         : QJsonValue(QJsonValue::Null)},
          {"DegreesOfFreedom", result.test.degreesOfFreedom},
          {"PValue", Optional(result.test.pValue)}};
}

const char* ToolReportsHelp() {
  return KeysHelp;
}
