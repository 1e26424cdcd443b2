/*
 * Turns the check, randomness and backtest analyses into JSON and holds the help text for their
 * keys. CheckReport, RandomnessReport and BacktestReport run their analysis on the input's history
 * and copy the results under fixed key names, with small helpers for arrays, tiers and absent
 * values. RandomnessReport hands over to BatteryReport when a test is named, and the two forms of
 * BacktestReport, with and without a held-out part, share BacktestJson. A key renamed in one of
 * these functions must be renamed in KeysHelp too.
 */
#include "cli/ToolReports.h"

#include <QJsonArray>
#include <QString>

#include <cmath>
#include <string>

#include "analysis/Backtest.h"
#include "analysis/HeldOutBacktest.h"
#include "analysis/LongestAbsence.h"
#include "analysis/MatchOdds.h"
#include "analysis/RandomnessBattery.h"
#include "analysis/RandomnessTest.h"
#include "analysis/TicketCheck.h"
#include "app/BatteryTexts.h"
#include "app/ToolTexts.h"
#include "cli/BatteryReport.h"
#include "history/DrawCalendar.h"
#include "store/HistoryFile.h"

namespace {

// The tiers listed: k numbers matched down to 2.
constexpr int LowestListedTier = 2;

// The Little Lotto figures follow from k = 5 and N = 30: there are 142,506 ways to choose 5 of 30,
// the scaling 29/25 is 1.16, and 5 x 5 / 30 is about 0.83 matches per drawing.
constexpr const char* KeysHelp =
    "\n"
    "The keys of check, randomness and backtest, for a game of k numbers of 1..N (Little Lotto:\n"
    "5 of 30):\n"
    "  check       {\"Tickets\": [...]}, one object per --numbers in the order given: Numbers\n"
    "              (the ticket, ascending), Matches, Expected, Odds, OddsAgainst and Drawings.\n"
    "              Matches, Expected, Odds and OddsAgainst are objects keyed \"k\" down to \"2\"\n"
    "              (\"5\", \"4\", \"3\", \"2\") by the numbers matched: Matches counts the past\n"
    "              drawings, Expected is what a fair draw gives over as many drawings, Odds is "
    "the\n"
    "              chance per drawing as \"1 in N\" and OddsAgainst its N (the hypergeometric "
    "odds\n"
    "              of k of N: 5 of 5 is \"1 in 142,506\"). Drawings: every drawing with 3 or more\n"
    "              matches, oldest first, with Index, Date (YYYY-MM-DD), DateText, Numbers,\n"
    "              Matched and Matches. For a game with a bonus drawing (--bonus X gives a\n"
    "              ticket's bonus numbers when the bonus has a pool of its own), BonusTiers lists\n"
    "              every tier of Numbers and Bonus matched with its Matches, Expected, Odds and\n"
    "              OddsAgainst, and each drawing its Bonus and BonusMatched.\n"
    "  randomness  Draws, Statistic, DegreesOfFreedom (N - 1: 29), PValue and Numbers: the\n"
    "              chi-square goodness-of-fit test of the N counts of window W against a fair\n"
    "              draw. The k numbers of a drawing are different, so the counts are not\n"
    "              independent multinomial counts: the Pearson sum is scaled by (N - 1) / (N - k)\n"
    "              = 29/25 for k = 5 of N = 30 numbers, which makes it chi-square with N - 1\n"
    "              degrees of freedom. Numbers: N objects in number order with Number, Count,\n"
    "              Expected, StandardisedResidual ((Count - Expected) / sqrt(Expected x (N - "
    "k)/N),\n"
    "              25/30 for Little Lotto), CurrentSkip (draws since the number last came, over\n"
    "              every draw) and SkipProbability (((N - k)/N) to the power CurrentSkip: the\n"
    "              chance that a fair draw keeps a number away that long or longer). PValue is\n"
    "              simulated below 5 expected drawings per number (Method: simulated, else\n"
    "              asymptotic; see --test frequency). LongestAbsence: the Number longest away\n"
    "              (the smaller on a tie), its Draws, PValue (the chance that among all N\n"
    "              numbers one stays away so long in fair draws, exact), OneNumberPValue (the\n"
    "              same for one number named beforehand) and Sentence.\n"
    "  backtest    For every drawing with a full window of draws before it, the strategy picks\n"
    "              k numbers from the draws before it alone; ties go to the smaller number.\n"
    "              hot: the k most drawn in window W (1..5); cold: the k least drawn; overdue:\n"
    "              the k of highest 'OVERDUE' rating over the 200 draws before, whatever W, so it\n"
    "              tests the drawings from index 200 on; random: k at random from --seed N.\n"
    "              Keys: Strategy, FirstDrawing (the first index tested), Drawings, MatchCounts\n"
    "              and ExpectedMatchCounts (k + 1 entries, six for Little Lotto: drawings that\n"
    "              matched 0..k), MeanMatches, ExpectedMeanMatches (k x k / N: 5 x 5 / 30),\n"
    "              TotalMatches and PValue: the test of the mean, the exact chance that fair\n"
    "              draws match TotalMatches or more over as many drawings (each drawing's\n"
    "              matches follow the hypergeometric law of k of N, independently, and the\n"
    "              total's law is their convolution, worked out exactly). The shape test:\n"
    "              PooledTiers, Statistic, DegreesOfFreedom and ShapePValue, the chi-square test\n"
    "              of MatchCounts against the hypergeometric odds. Tiers that expect few drawings\n"
    "              are pooled: from k matches down, each tier joins the one below until the group\n"
    "              expects at least 5 drawings, and a remainder at 0 matches joins the group "
    "above\n"
    "              it. PooledTiers lists the groups (First, Last, Observed, Expected);\n"
    "              DegreesOfFreedom is their number less one. With a single group there is no\n"
    "              test: Statistic and ShapePValue are null, as MeanMatches and PValue are when\n"
    "              no drawing has a full window before it.\n"
    "              With --holdout F (instead of --window): the last round(F x drawings) drawings\n"
    "              are held out. Each window 1..5 is tried on the drawings before them alone;\n"
    "              the one that matched most per drawing there (the larger on a tie) is\n"
    "              ChosenWindow (null when none could be tried), and every key above is of the\n"
    "              held-out drawings alone, scored once with it. HoldOut (F), TrainingDrawings\n"
    "              and HeldOutDrawings give the split, TrainingMeanMatches the mean matches of\n"
    "              windows 1..5 on the first part (null where none).\n"
    "  frequency and overdue also give PValue, the randomness test of the same window (overdue:\n"
    "  the past 200 draws).\n";

// Copies the values in order; a count of 0 means no limit. Each value passes through double, so
// whole numbers stay exact up to 2 to the power 53.
template <typename Values>
QJsonArray ArrayOf(const Values& values, std::size_t count = 0) {
  QJsonArray array;
  std::size_t taken = 0;
  for (auto value : values) {
    // With a count of 6 the entries 0 to 5 are appended, and the loop ends on meeting the seventh.
    if (count > 0 && taken++ == count) break;
    array.append(QJsonValue(static_cast<double>(value)));
  }
  return array;
}

// An object keyed "5", "4", "3", "2" by the numbers matched: k down to 2.
template <typename ValueOf>
QJsonObject ByTier(int numbers, ValueOf valueOf) {
  // The loop decides which tiers exist, not their order in the output, because QJsonObject keeps
  // its keys sorted. A game of 5 numbers gets four keys, and one of fewer than 2 gets an empty
  // object.
  QJsonObject tiers;
  for (int k = numbers; k >= LowestListedTier; --k) tiers[QString::number(k)] = valueOf(k);
  return tiers;
}

// Every tier of numbers and bonus numbers matched, from k and all the bonus down.
QJsonArray BonusTiers(const TicketCheck& check, const Game& game) {
  QJsonArray tiers;
  // Numbers run in the outer loop and bonus numbers in the inner one. With 5 numbers and 1 bonus
  // number the order is 5+1, 5+0, 4+1 and so on to 0+0, 12 pairs before the impossible ones are
  // left out. An array is used because its order is kept.
  for (int k = check.numbers; k >= 0; --k)
    for (int b = check.bonusNumbers; b >= 0; --b) {
      // A chance of 0.001 gives 1000. A tier that cannot happen has chance 0, which makes this
      // infinite, and it is skipped because JSON has no infinite number.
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

// Writes null for an absent value, so the key is present either way and a reader can tell "no
// value" from 0.
QJsonValue Optional(const std::optional<double>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Makes the keys both forms of the backtest have in common. Strategy and the keys of the split are
// left for BacktestReport to add.
QJsonObject BacktestJson(const Backtest& result) {
  // Matches run from 0 to k, so a game of 5 numbers has 6 tiers. Passing this count stops ArrayOf
  // from writing any entries beyond the last tier.
  const auto tiers = static_cast<std::size_t>(result.numbers) + 1;
  QJsonArray pooled;
  for (const TierGroup& group : result.shape.groups)
    pooled.append(QJsonObject{{"First", group.first},
                              {"Last", group.last},
                              {"Observed", group.observed},
                              {"Expected", group.expected}});
  // At 0 degrees of freedom there is nothing to test, and Statistic becomes null because a number
  // could be taken for a result. DegreesOfFreedom itself is still written as 0.
  return {{"FirstDrawing", result.firstDrawing},
          {"Drawings", result.drawings},
          {"MatchCounts", ArrayOf(result.matchCounts, tiers)},
          {"ExpectedMatchCounts", ArrayOf(result.expectedCounts, tiers)},
          {"MeanMatches", Optional(result.meanMatches)},
          {"ExpectedMeanMatches", result.expectedMeanMatches},
          {"TotalMatches", result.totalMatches},
          {"PValue", Optional(result.pValue)},
          {"PooledTiers", pooled},
          {"Statistic", result.shape.degreesOfFreedom > 0 ? QJsonValue(result.shape.statistic)
                                                          : QJsonValue(QJsonValue::Null)},
          {"DegreesOfFreedom", result.shape.degreesOfFreedom},
          {"ShapePValue", Optional(result.shape.pValue)}};
}

// Describes one checked ticket. The bonus keys hang on two separate conditions: hasBonusTiers
// governs BonusTiers and the bonus keys of each drawing, while the ticket's own bonusCount governs
// its Bonus key.
QJsonObject TicketJson(const DrawHistory& history, const TicketCheck& check) {
  const Game& game = GameOf(history);
  const int k = game.numbers;
  const int n = game.of;
  QJsonArray drawings;
  // Both date forms come from the same index, and Matches is the size of the matched list, so
  // neither pair can disagree.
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
  // matches and expected are indexed directly by the numbers matched, so they must reach index k.
  // Odds and OddsAgainst both come from MatchOddsAgainst with the same arguments: for 5 matched of
  // 5 in 30 numbers, the text and the number both stand for 142,506.
  QJsonObject ticket{
      {"Numbers", ArrayOf(check.ticket.Numbers())},
      {"Matches", ByTier(k, [&](int j) { return QJsonValue(check.matches[j]); })},
      {"Expected", ByTier(k, [&](int j) { return QJsonValue(check.expected[j]); })},
      {"Odds",
       ByTier(k,
              [&](int j) { return QJsonValue(ToolTexts::OddsText(MatchOddsAgainst(j, k, n))); })},
      {"OddsAgainst", ByTier(k, [&](int j) { return QJsonValue(MatchOddsAgainst(j, k, n)); })},
      {"Drawings", drawings}};
  // A ticket without bonus numbers gets no Bonus key at all, not an empty array.
  if (check.ticket.bonusCount > 0) ticket["Bonus"] = ArrayOf(check.ticket.Bonus());
  if (check.hasBonusTiers) ticket["BonusTiers"] = BonusTiers(check, game);
  return ticket;
}

}  // namespace

// Checks each ticket by itself against the whole history and keeps the order in which they were
// given. No tickets give an empty array.
QJsonObject CheckReport(const ReportInput& input) {
  QJsonArray tickets;
  for (const Draw& ticket : input.tickets)
    tickets.append(TicketJson(*input.history, CheckTicket(*input.history, ticket)));
  return {{"Tickets", tickets}};
}

QJsonObject RandomnessReport(const ReportInput& input) {
  // A named test gives a report of another shape, and none of the keys below are added to it.
  if (!input.test.empty()) return BatteryReport(input);
  // Supplies the statistic, the degrees of freedom and the fit of each number, while PValue and
  // Method come from the battery run below. Both must get the same window, or the p-value would
  // belong to other draws than the statistic beside it.
  const RandomnessTest test = TestRandomness(*input.history, input.window);
  // Today's test, with its p-value simulated where the chi-square law is too rough.
  const TestOutcome frequency =
      RunBatteryTest(BatteryTest::Frequency, SampleOfWindow(*input.history, input.window));
  QJsonArray numbers;
  // By the formulas in KeysHelp, 120 draws of 5 of 30 expect each number 20 times, so a count of
  // 28 has a residual of 8 / sqrt(20 x 25/30), about 1.96. A number away for 10 draws has a skip
  // probability of (25/30) to the power 10, about 0.16.
  for (const NumberFit& fit : test.numbers)
    numbers.append(QJsonObject{{"Number", fit.number},
                               {"Count", fit.count},
                               {"Expected", fit.expected},
                               {"StandardisedResidual", fit.residual},
                               {"CurrentSkip", fit.currentSkip},
                               {"SkipProbability", fit.skipProbability}});
  // Takes the whole history and not the window, so its Draws can be larger than the Draws of the
  // test.
  const LongestAbsence absence = LongestCurrentAbsence(*input.history);
  // A string_view need not end in a zero byte, so its length is passed along with its data.
  const std::string_view method = NameOf(frequency.method);
  return {{"Draws", test.draws},
          {"Statistic", test.statistic},
          {"DegreesOfFreedom", test.degreesOfFreedom},
          {"PValue", frequency.pValue},
          {"Method", QString::fromUtf8(method.data(), static_cast<qsizetype>(method.size()))},
          {"Numbers", numbers},
          {"LongestAbsence",
           QJsonObject{{"Number", absence.number},
                       {"Draws", absence.draws},
                       {"PValue", absence.anyNumberChance},
                       {"OneNumberPValue", absence.oneNumberChance},
                       {"Sentence", BatteryTexts::AbsenceSentence(absence, test.highest)}}}};
}

// Runs the strategy either over the whole history with the given window or, with a holdout, on a
// split history. Both forms get the same seed.
QJsonObject BacktestReport(const ReportInput& input) {
  const QString strategy = QString::fromUtf8(NameOf(input.strategy).data(),
                                             static_cast<qsizetype>(NameOf(input.strategy).size()));
  // A wider integer seed keeps only its low 32 bits here, so seeds that differ only above them
  // give the same run.
  const auto seed = static_cast<std::uint32_t>(input.seed);
  // Only this form reads input.window; with a holdout the window is chosen by the run itself.
  if (!input.holdout) {
    QJsonObject json =
        BacktestJson(RunBacktest(*input.history, input.strategy, input.window, seed));
    json["Strategy"] = strategy;
    return json;
  }
  const HeldOutBacktest test =
      RunHeldOutBacktest(*input.history, input.strategy, *input.holdout, seed);
  // The shared keys describe the held-out drawings alone. The training part appears only in the
  // keys added below.
  QJsonObject json = BacktestJson(test.heldOut);
  json["Strategy"] = strategy;
  json["HoldOut"] = test.fraction;
  json["TrainingDrawings"] = test.trainingDrawings;
  json["HeldOutDrawings"] = test.heldOutDrawings;
  QJsonArray means;
  // The index is the window, so the loop starts at 1 and the first entry written belongs to window
  // 1. A window without a mean is written as null and not skipped, since skipping it would shift
  // the later windows to wrong places.
  for (std::size_t w = 1; w < test.trainingMeans.size(); ++w)
    means.append(Optional(test.trainingMeans[w]));
  json["TrainingMeanMatches"] = means;
  // A default QJsonValue is null, which marks that no window was chosen.
  json["ChosenWindow"] = test.chosenWindow ? QJsonValue(*test.chosenWindow) : QJsonValue();
  return json;
}

// The text is put together on the first call and kept in a static string, so the returned pointer
// stays valid until the program ends. The caller must not free it; a plain local string would
// leave the pointer dangling on return.
const char* ToolReportsHelp() {
  static const std::string help = std::string(KeysHelp) + BatteryReportHelp();
  return help.c_str();
}
