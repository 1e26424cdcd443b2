/*
 * Runs the check, randomness, frequency, overdue and backtest reports through the command line and
 * compares exit codes, JSON and messages with figures worked out by hand or taken from the
 * analysis library. The figure tests mostly pass one skewed history file, whose counts and skips
 * can be derived on paper; one ticket test leaves out --history and reads the embedded history. A
 * table of refusals then holds wrong argument lists to exit code 2, an empty standard output and
 * one line on standard error. A last test looks for the reports' words in the help text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/Backtest.h"
#include "store/HistoryFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ReportRun.h"
#include "tests/support/ScratchHome.h"

namespace {

// The fixture supplies `path`, the history file given to --history. As the figures below show, its
// 200 draws fall on six groups of five neighbouring numbers: four groups come 34 times, one 33
// times and 26..30 31 times (4 x 34 + 33 + 31 = 200).
class ToolReports : public SkewedHistoryTest {};

TEST_F(ToolReports, CheckGivesEachTicketInTheOrderGiven) {
  const ReportRun run = RunReport(
      {"check", "--numbers", "7,6,3,2,1", "--numbers", "26 27 28 29 30", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  // QJsonObject returns its keys sorted, so comparing the list fixes the exact set of keys,
  // whatever order the report inserted them in.
  EXPECT_EQ(json.keys(), QStringList{"Tickets"});
  const QJsonArray tickets = json["Tickets"].toArray();
  ASSERT_EQ(tickets.size(), 2);

  // 1, 2, 3 come together in the 34 draws of k = 0, and 6, 7 in the 34 of k = 1.
  const QJsonObject first = tickets[0].toObject();
  // The ticket was typed as 7,6,3,2,1; the report gives it back in ascending order.
  EXPECT_EQ(JsonInts(first["Numbers"]), (std::vector<int>{1, 2, 3, 6, 7}));
  const QJsonObject matches = first["Matches"].toObject();
  EXPECT_EQ(matches.keys(), (QStringList{"2", "3", "4", "5"}));
  // The default of -1 tells a real 0 from a missing key, which a plain toInt() would also turn
  // into 0.
  EXPECT_EQ(matches["5"].toInt(-1), 0);
  EXPECT_EQ(matches["4"].toInt(-1), 0);
  EXPECT_EQ(matches["3"].toInt(), 34);
  EXPECT_EQ(matches["2"].toInt(), 34);
  const QJsonObject expected = first["Expected"].toObject();
  // Expected is the number of draws times the chance of the tier. For three matches that is C(5,3)
  // x C(25,2) = 10 x 300 = 3000 of the C(30,5) = 142506 possible draws, times 200.
  EXPECT_DOUBLE_EQ(expected["5"].toDouble(), 200.0 / 142506);
  EXPECT_DOUBLE_EQ(expected["3"].toDouble(), 200.0 * 3000 / 142506);
  const QJsonObject oddsText = first["Odds"].toObject();
  // The text is the rounded form of OddsAgainst below: 1140.048 becomes 1,140 with a thousands
  // comma, while the short odds keep one decimal, 47.502 as 47.5 and 6.196 as 6.2.
  EXPECT_EQ(oddsText["5"].toString(), "1 in 142,506");
  EXPECT_EQ(oddsText["4"].toString(), "1 in 1,140");
  EXPECT_EQ(oddsText["3"].toString(), "1 in 47.5");
  EXPECT_EQ(oddsText["2"].toString(), "1 in 6.2");
  const QJsonObject odds = first["OddsAgainst"].toObject();
  EXPECT_EQ(odds["5"].toDouble(), 142506);
  // Four matches can happen in C(5,4) x 25 = 125 ways, and 142506 / 125 = 1140.048. Two matches
  // have C(5,2) x C(25,3) = 10 x 2300 = 23000 ways.
  EXPECT_DOUBLE_EQ(odds["4"].toDouble(), 1140.048);
  EXPECT_DOUBLE_EQ(odds["3"].toDouble(), 47.502);
  EXPECT_DOUBLE_EQ(odds["2"].toDouble(), 142506.0 / 23000);
  const QJsonArray drawings = first["Drawings"].toArray();
  // 34 entries and not 68: the 34 draws with two matches are counted under Matches but are not
  // listed here.
  ASSERT_EQ(drawings.size(), 34);
  const QJsonObject oldest = drawings[0].toObject();
  EXPECT_EQ(oldest["Index"].toInt(-1), 0);
  EXPECT_EQ(oldest["Date"].toString(), "1994-10-28");
  EXPECT_EQ(oldest["DateText"].toString(), "Friday October 28, 1994");
  EXPECT_EQ(JsonInts(oldest["Numbers"]), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(JsonInts(oldest["Matched"]), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(oldest["Matches"].toInt(), 3);
  // The list runs from the oldest draw to the newest. Index 195 of 0..199 leaves four later draws,
  // which is the CurrentSkip of number 1 in the randomness test below.
  EXPECT_EQ(drawings[33].toObject()["Index"].toInt(), 195);

  const QJsonObject second = tickets[1].toObject();
  EXPECT_EQ(second["Matches"].toObject()["5"].toInt(), 31);
  EXPECT_EQ(second["Drawings"].toArray().size(), 31);
}

TEST(ToolReportsOnTheEmbeddedHistory, TheNewestDrawMatchesItselfOnce) {
  // No --history is given, so the report falls back on the embedded history. The ticket is that
  // history's newest draw, which is why it has to be the last entry of Drawings.
  const ReportRun run = RunReport({"check", "--numbers", "1,7,10,27,30"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject ticket = run.json()["Tickets"].toArray()[0].toObject();
  EXPECT_EQ(ticket["Matches"].toObject()["5"].toInt(), 1);
  const QJsonArray drawings = ticket["Drawings"].toArray();
  const QJsonObject newest = drawings.last().toObject();
  EXPECT_EQ(newest["Index"].toInt(), 363);
  EXPECT_EQ(newest["Date"].toString(), "1997-02-26");
  EXPECT_EQ(newest["Matches"].toInt(), 5);
}

TEST_F(ToolReports, RandomnessGivesTheScaledStatisticAndEveryNumber) {
  const ReportRun run = RunReport({"randomness", "--window", "1", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json["Draws"].toInt(), 200);
  // Thirty numbers give 29 degrees of freedom. Five different numbers per draw make the raw sum
  // average 30 x (1 - 5/30) = 25 in a fair game, so the factor 29/25 brings it to the mean of that
  // chi-square law.
  EXPECT_EQ(json["DegreesOfFreedom"].toInt(), 29);
  // 20 x (2/3)^2 + 5 x (1/3)^2 + 5 x (7/3)^2 over 200/6 is 1.1; times 29/25.
  EXPECT_NEAR(json["Statistic"].toDouble(), 1.276, 1e-12);
  // The counts 34, 33 and 31 lie closer together than chance would usually leave them, which puts
  // the p-value almost at 1.
  EXPECT_NEAR(json["PValue"].toDouble(), 0.9999999999999977, 1e-12);
  const QJsonArray numbers = json["Numbers"].toArray();
  ASSERT_EQ(numbers.size(), 30);
  const QJsonObject thirty = numbers[29].toObject();
  EXPECT_EQ(thirty["Number"].toInt(), 30);
  EXPECT_EQ(thirty["Count"].toInt(), 31);
  EXPECT_DOUBLE_EQ(thirty["Expected"].toDouble(), 200.0 / 6);
  // The residual is the difference from 200/6 over the standard deviation of the count: (31 -
  // 33.333) / sqrt(200 x 1/6 x 5/6) = -2.333 / 5.270 = -0.4427.
  EXPECT_NEAR(thirty["StandardisedResidual"].toDouble(), -0.44271887242357305, 1e-12);
  EXPECT_EQ(thirty["CurrentSkip"].toInt(), 14);
  // The chance that a number stays away for 14 draws running, at 25/30 for one draw. A skip of 14
  // means that 30 last came at index 185 of 0..199.
  EXPECT_NEAR(thirty["SkipProbability"].toDouble(), std::pow(25.0 / 30, 14), 1e-15);
  EXPECT_EQ(numbers[0].toObject()["CurrentSkip"].toInt(), 4);

  EXPECT_EQ(json["Method"].toString(), "asymptotic");

  // 10 draws expect 1.67 per number: the p-value is simulated, not read from the chi-square law.
  const ReportRun shortest = RunReport({"randomness", "--window", "5", "--history", path});
  // The raw sum over these 10 draws is 10, and 10 x 29/25 = 11.6. The scaling is therefore the
  // same as for the long window; what changes is how the p-value is found.
  EXPECT_NEAR(shortest.json()["Statistic"].toDouble(), 11.6, 1e-12);
  EXPECT_EQ(shortest.json()["Method"].toString(), "simulated");
  EXPECT_GT(shortest.json()["PValue"].toDouble(), 0.99);
}

TEST_F(ToolReports, FrequencyAndOverdueCarryThePValueOfTheirWindow) {
  // Appends the same history file to every call, so that two values can differ through the report
  // or its window alone.
  const auto pValue = [&](const QStringList& arguments) {
    return RunReport(arguments + QStringList{"--history", path}).json()["PValue"].toDouble(-1);
  };
  // The doubles are compared exactly: for these windows both reports must print the same value,
  // not merely a close one.
  for (const char* window : {"1", "3"})
    EXPECT_EQ(pValue({"frequency", "--window", window}), pValue({"randomness", "--window", window}))
        << window;
  EXPECT_EQ(pValue({"overdue"}), pValue({"randomness", "--window", "1"}));
  // Guards the equalities above: a p-value that ignored the window would satisfy them too.
  EXPECT_NE(pValue({"randomness", "--window", "3"}), pValue({"randomness", "--window", "1"}));
  // Below 5 expected per number (25 draws) randomness simulates its p-value; frequency keeps
  // the chi-square law's.
  EXPECT_NE(pValue({"frequency", "--window", "4"}), pValue({"randomness", "--window", "4"}));
}

TEST_F(ToolReports, BacktestPrintsTheFiguresOfTheAnalysis) {
  const HistoryLoad load = LoadHistoryFile(path.toStdString());
  ASSERT_TRUE(load.history) << load.error;
  struct Case {
    QStringList arguments;
    Strategy strategy;
    int window;
    std::uint32_t seed;
  };
  // Hot and cold runs pass no --seed, since the command refuses one there, and use 0 for the
  // library call. The strategy's name must stay the second argument, because the loop reads it as
  // arguments[1].
  const Case cases[] = {
      {{"--strategy", "hot", "--window", "5"}, Strategy::Hot, 5, 0},
      {{"--strategy", "cold", "--window", "3"}, Strategy::Cold, 3, 0},
      {{"--strategy", "random", "--window", "2", "--seed", "2024"}, Strategy::Random, 2, 2024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Backtest expected = RunBacktest(*load.history, c.strategy, c.window, c.seed);
    const ReportRun run = RunReport(QStringList{"backtest", "--history", path} + c.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json["Strategy"].toString(), c.arguments[1]);
    EXPECT_EQ(json["Drawings"].toInt(), expected.drawings);
    EXPECT_EQ(json["FirstDrawing"].toInt(), expected.firstDrawing);
    // Takes the entries for 0 up to expected.numbers matches, which is six of them for a game of
    // five numbers.
    EXPECT_EQ(JsonInts(json["MatchCounts"]),
              std::vector<int>(expected.matchCounts.begin(),
                               expected.matchCounts.begin() + expected.numbers + 1));
    EXPECT_EQ(json["ExpectedMatchCounts"].toArray().size(), 6);
    // The optional figures are dereferenced, so a new case needs a window that leaves drawings to
    // test; the test below shows them as null when there are none.
    EXPECT_EQ(json["MeanMatches"].toDouble(), *expected.meanMatches);
    // Five numbers, each drawn with a chance of 5/30, give 25/30 = 0.833 matches on average.
    EXPECT_DOUBLE_EQ(json["ExpectedMeanMatches"].toDouble(), 25.0 / 30);
    EXPECT_EQ(json["DegreesOfFreedom"].toInt(), expected.shape.degreesOfFreedom);
    EXPECT_EQ(json["PValue"].toDouble(), *expected.pValue);
    EXPECT_EQ(json["ShapePValue"].toDouble(), *expected.shape.pValue);
    EXPECT_EQ(json["PooledTiers"].toArray().size(),
              static_cast<qsizetype>(expected.shape.groups.size()));
  }
}

TEST_F(ToolReports, BacktestWithoutAFullWindowHasNothingToTest) {
  // Overdue needs 200 draws before a drawing; this history has 200 in all.
  const ReportRun run =
      RunReport({"backtest", "--strategy", "overdue", "--window", "5", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  // Indices run from 0 to 199, so a first drawing at 200 lies just past the end and leaves 0
  // drawings.
  EXPECT_EQ(json["FirstDrawing"].toInt(), 200);
  EXPECT_EQ(json["Drawings"].toInt(-1), 0);
  // isNull() is true for a JSON null but not for a missing key, so the report must still print the
  // key when there is no figure.
  EXPECT_TRUE(json["MeanMatches"].isNull());
  EXPECT_TRUE(json["Statistic"].isNull());
  EXPECT_TRUE(json["PValue"].isNull());
  EXPECT_TRUE(json["ShapePValue"].isNull());
  EXPECT_EQ(json["DegreesOfFreedom"].toInt(-1), 0);
}

// Draws `draws` of a Little Lotto history file, one per line.
struct Refusal : NamedCase {
  // Passed to the command as they stand, starting with the name of the report.
  QStringList arguments;
  // A part of the message that must appear; the rest of the line may hold more.
  std::string message;
};

class ToolReportRefusal : public testing::TestWithParam<Refusal> {};

// Standard output must stay empty, so that a reader of the JSON never gets half a report. Counting
// one newline holds the complaint to a single line.
TEST_P(ToolReportRefusal, ExitsWithTwoAndSaysWhatIsAllowed) {
  const ReportRun run = RunReport(GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains(GetParam().message.c_str())) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

const char* const TicketRule = "a ticket is exactly five different numbers 1..30";

// The last argument builds the test names from the cases. googletest wants those names unique and
// made of letters and digits, which rules out spaces and dashes in a new case's name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolReportRefusal,
    testing::Values(
        Refusal{{"NoTicket"}, {"check"}, "report check needs --numbers A,B,C,D,E"},
        Refusal{{"FourNumbers"}, {"check", "--numbers", "1,7,10,27"}, "1 more number needed; "},
        Refusal{{"ThirtyOne"}, {"check", "--numbers", "1,7,10,27,31"}, "31 is not one of 1..30; "},
        Refusal{{"Repeat"}, {"check", "--numbers", "1,7,7,27,30"}, "7 is there twice; "},
        Refusal{{"SixNumbers"}, {"check", "--numbers", "1,2,3,4,5,6"}, TicketRule},
        Refusal{{"NotANumber"}, {"check", "--numbers", "1,2,3,4,x"}, "\"x\" is not a whole number"},
        Refusal{{"SecondTicketWrong"},
                {"check", "--numbers", "1,2,3,4,5", "--numbers", "1,2,3,4,0"},
                "--numbers '1,2,3,4,0': 0 is not one of 1..30"},
        Refusal{{"ElevenTickets"},
                {"check",     "--numbers", "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers",
                 "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers",
                 "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers",
                 "1,2,3,4,5", "--numbers", "1,2,3,4,5", "--numbers", "1,2,3,4,5"},
                "at most ten tickets, not 11"},
        Refusal{{"CheckTakesNoWindow"},
                {"check", "--numbers", "1,2,3,4,5", "--window", "1"},
                "takes no --window (allowed: --history, --numbers, --bonus)"},
        Refusal{{"RandomnessWindow7"}, {"randomness", "--window", "7"}, "(allowed: 1..6)"},
        Refusal{{"RandomnessWithoutWindow"}, {"randomness"}, "needs --window W (allowed: 1..6)"},
        Refusal{{"UnknownRandomnessTest"},
                {"randomness", "--window", "1", "--test", "runs"},
                "unknown test 'runs' (allowed: frequency, pairs, gaps, sums, parity, low-high, "
                "consecutive, all)"},
        Refusal{{"NoStrategy"}, {"backtest", "--window", "1"}, "needs --strategy S (allowed: hot"},
        Refusal{{"UnknownStrategy"},
                {"backtest", "--strategy", "luck", "--window", "1"},
                "unknown strategy 'luck' (allowed: hot, cold, overdue, random)"},
        Refusal{{"RandomWithoutSeed"},
                {"backtest", "--strategy", "random", "--window", "1"},
                "--strategy random needs --seed N"},
        Refusal{{"SeedWithoutRandom"},
                {"backtest", "--strategy", "hot", "--window", "1", "--seed", "3"},
                "--seed only with --strategy random"},
        Refusal{{"NegativeSeed"},
                {"backtest", "--strategy", "random", "--window", "1", "--seed", "-3"},
                "--seed must be a whole number 0..2147483647, not '-3'"},
        Refusal{{"HoldOutOne"},
                {"backtest", "--strategy", "hot", "--holdout", "1"},
                "--holdout must be a fraction of the drawings between 0 and 1, e.g. 0.3, not '1'"},
        Refusal{{"HoldOutAndWindow"},
                {"backtest", "--strategy", "hot", "--holdout", "0.3", "--window", "2"},
                "--holdout chooses the window itself; give no --window"},
        Refusal{{"BacktestWindow6"},
                {"backtest", "--strategy", "hot", "--window", "6"},
                "(allowed: 1..5)"}),
    CaseName);

TEST(ToolReportsHelp, ListsTheNewAnalysesAndTheirKeys) {
  const ReportRun run = RunReport({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // The words are looked for as case-sensitive substrings, so their order and layout are free. The
  // formula is the chance of at least one neighbouring pair: for N = 30 and k = 5 it is 1 - 65780
  // / 142506 = 0.538.
  for (const char* word : {"check",
                           "randomness",
                           "backtest",
                           "--numbers",
                           "--strategy",
                           "--seed",
                           "Tickets",
                           "Matches",
                           "Expected",
                           "Odds",
                           "Drawings",
                           "Statistic",
                           "DegreesOfFreedom",
                           "PValue",
                           "StandardisedResidual",
                           "CurrentSkip",
                           "SkipProbability",
                           "29/25",
                           "MatchCounts",
                           "MeanMatches",
                           "ExpectedMeanMatches",
                           "PooledTiers",
                           "at least 5",
                           "ShapePValue",
                           "TotalMatches",
                           "--holdout",
                           "ChosenWindow",
                           "TrainingDrawings",
                           "HeldOutDrawings",
                           "--test",
                           "frequency",
                           "pairs",
                           "gaps",
                           "sums",
                           "parity",
                           "low-high",
                           "consecutive",
                           "Method",
                           "Genest, Lockhart and Stephens",
                           "The Statistician 51, 2002",
                           "geometric",
                           "1 - C(N - k + 1, k) / C(N, k)",
                           "Holm",
                           "LongestAbsence"})
    EXPECT_TRUE(run.out.contains(word)) << word;
}

}  // namespace
