/*
 * Checks the wheel and filter reports in two ways. Most tests run the command line and read its
 * JSON or its refusal, using counts that follow from combinatorics. The last test skips the
 * command line: it fills a ReportInput, passes it to the option checks and then calls the report
 * functions, once for every game that TestGames() returns. The helpers turn the JSON tickets into
 * vectors and confirm the pair guarantee without relying on the report's own Verified flag.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <set>
#include <vector>

#include "analysis/MatchOdds.h"
#include "cli/FilterReports.h"
#include "cli/WheelReports.h"
#include "tests/support/ReportRun.h"
#include "tests/support/TestGames.h"

namespace {

// Keeps the tickets in the report's order, which some tests compare. An object without Tickets
// gives an empty list rather than a failure, so callers check the size or the contents.
std::vector<std::vector<int>> TicketsOf(const QJsonObject& json) {
  std::vector<std::vector<int>> tickets;
  for (const QJsonValue& ticket : json["Tickets"].toArray()) tickets.push_back(JsonInts(ticket));
  return tickets;
}

// Every pair of the chosen numbers on one ticket, counted the plain way.
bool EveryPairOnATicket(const std::vector<int>& numbers,
                        const std::vector<std::vector<int>>& tickets) {
  // The condition a < b takes each pair once, 45 pairs for ten numbers. One pair without a common
  // ticket settles the answer.
  for (int a : numbers)
    for (int b : numbers)
      if (a < b && std::none_of(tickets.begin(), tickets.end(), [&](const std::vector<int>& t) {
            return std::count(t.begin(), t.end(), a) && std::count(t.begin(), t.end(), b);
          }))
        return false;
  return true;
}

TEST(WheelReport, GivesVerifiedTicketsOfTheChosenNumbersWhicheverWayTheyAreTyped) {
  // The hyphen here only separates: 3-9 means the numbers 3 and 9, not a range, unlike the A-B
  // values of the filter options.
  const QStringList lists{"3 9 14 22 29 30 1 7 18 25", "3-9-14-22-29-30-1-7-18-25",
                          "3,9,14,22,29,30,1,7,18,25"};
  std::vector<std::vector<std::vector<int>>> answers;
  for (const QString& list : lists) {
    const ReportRun run = RunReport({"wheel", "--numbers", list, "--guarantee", "2/2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json.keys(),
              (QStringList{"Guarantee", "LowerBound", "Method", "Numbers", "Tickets", "Verified"}));
    const std::vector<int> numbers{1, 3, 7, 9, 14, 18, 22, 25, 29, 30};
    EXPECT_EQ(JsonInts(json["Numbers"]), numbers);
    EXPECT_EQ(json["Guarantee"].toObject(), (QJsonObject{{"Matched", 2}, {"IfDrawn", 2}}));
    // Each of the ten numbers must meet nine others and meets four per ticket, so it needs three
    // tickets. That makes 10 x 3 = 30 places, or six tickets of five, and the wheel found reaches
    // this bound.
    EXPECT_EQ(json["LowerBound"].toInt(), 6);
    EXPECT_TRUE(json["Verified"].toBool());
    const auto tickets = TicketsOf(json);
    EXPECT_EQ(tickets.size(), 6u);
    for (const auto& ticket : tickets) {
      ASSERT_EQ(ticket.size(), 5u);
      for (int n : ticket) EXPECT_TRUE(std::count(numbers.begin(), numbers.end(), n));
    }
    // With the guarantee 2/2, two matches if two are drawn, each pair of chosen numbers needs a
    // ticket that holds both. This counts it independently of Verified.
    EXPECT_TRUE(EveryPairOnATicket(numbers, tickets));
    answers.push_back(tickets);
  }
  // The comparison includes the order of the tickets, so the search must give the same result for
  // the same numbers on each run.
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(answers[0], answers[2]);
}

TEST(WheelReport, FullIsEveryFiveOfTheChosenNumbers) {
  const ReportRun run = RunReport({"wheel", "--numbers", "1 2 3 4 5 6 7", "--guarantee", "full"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json["Guarantee"].toObject(), (QJsonObject{{"Matched", 5}, {"IfDrawn", 5}}));
  const auto tickets = TicketsOf(json);
  // C(7,5) = 21. The set in the next check drops duplicates, so a size of 21 there shows that no
  // ticket is repeated.
  EXPECT_EQ(tickets.size(), 21u);
  EXPECT_EQ(std::set(tickets.begin(), tickets.end()).size(), 21u);
}

// The unnamed namespace keeps this type apart from others called Refusal in the same test program.
struct Refusal {
  QStringList arguments;
  const char* named;
};

TEST(ReportRefusal, WheelAndFilterNameWhatIsWrongAndExitWithTwo) {
  const Refusal refusals[] = {
      {{"wheel", "--guarantee", "3/3"}, "needs --numbers LIST"},
      {{"wheel", "--numbers", "1 2 3 4 5 6"}, "needs --guarantee"},
      {{"wheel", "--numbers", "1 2 3 4 5 6", "--guarantee", "3"}, "not '3'"},
      {{"wheel", "--numbers", "1 2 3 4 5 6", "--guarantee", "1/3"}, "2 <= T <= M <= 5"},
      {{"wheel", "--numbers", "1 2 3 4 5 6", "--guarantee", "3/6"}, "not 3/6"},
      {{"wheel", "--numbers", "1 2 3", "--guarantee", "2/2"}, "5 to 40 chosen numbers, not 3"},
      {{"wheel", "--numbers", "1 2 3 4 5 31", "--guarantee", "2/2"}, "1..30"},
      {{"wheel", "--numbers", "1 2 3 4 5 5", "--guarantee", "2/2"}, "5 is there twice"},
      {{"wheel", "--numbers", "1 2 x 4 5 6", "--guarantee", "2/2"}, "'x' is not a number"},
      {{"wheel", "--numbers", "1 2 3 4 5 6", "--guarantee", "2/2", "--sum", "1-2"},
       "takes no --sum"},
      {{"filter", "--sum", "90"}, "--sum must be A-B"},
      {{"filter", "--odd", "3-2"}, "--odd must be A-B"},
      {{"filter", "--decades", "0"}, "--decades must be"},
      {{"filter", "--include", "1 2 31"}, "--include: 31 is not a number of Little Lotto"},
      {{"filter", "--include", "1 2 3 4 5 6"}, "a ticket of Little Lotto holds 5"},
      {{"filter", "--include", "4", "--exclude", "4 5"}, "4 is both"},
      {{"filter", "--limit", "many"}, "--limit must be"},
      {{"filter", "--guarantee", "3/3"}, "takes no --guarantee"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a wrong answer, and the arguments are
  // printed to tell which entry failed.
  for (const Refusal& refusal : refusals) {
    const ReportRun run = RunReport(refusal.arguments);
    EXPECT_EQ(run.exitCode, 2) << refusal.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(refusal.named))
        << refusal.arguments.join(' ').toStdString() << ": " << run.err.toStdString();
  }
}

TEST(FilterReport, CountsThePassingSetsOfTheEmbeddedHistory) {
  const ReportRun run = RunReport({"filter", "--odd", "2-3", "--limit", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json.keys(), (QStringList{"Fraction", "HistoryDrawings", "HistoryPassing", "Passing",
                                      "Sets", "Tickets"}));
  // 1..30 holds 15 odd and 15 even numbers. Two odd with three even, or the reverse, gives 2 x 105
  // x 455 = 95550 sets of 142506.
  const std::int64_t passing = 2 * Choose(15, 2) * Choose(15, 3);
  EXPECT_EQ(json["Sets"].toInteger(), 142506);
  EXPECT_EQ(json["Passing"].toInteger(), passing);
  EXPECT_DOUBLE_EQ(json["Fraction"].toDouble(), passing / 142506.0);
  // The limit cuts the listing, not the count. Tickets come in ascending order: 1 2 3 4 5 has
  // three odd numbers, 1 2 3 4 6 has two and 1 2 3 4 7 has three.
  EXPECT_EQ(TicketsOf(json),
            (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 7}}));
  EXPECT_GT(json["HistoryDrawings"].toInt(), 0);
  EXPECT_LE(json["HistoryPassing"].toInt(), json["HistoryDrawings"].toInt());
  EXPECT_GT(json["HistoryPassing"].toInt(), 0);

  // No past drawing can pass a filter for sets never drawn, so HistoryPassing is 0 and Passing
  // falls below the full 142506. A limit of 0 lists nothing but still counts.
  const ReportRun undrawn = RunReport({"filter", "--not-drawn", "--limit", "0"});
  ASSERT_EQ(undrawn.exitCode, 0) << undrawn.err.toStdString();
  EXPECT_EQ(undrawn.json()["HistoryPassing"].toInt(-1), 0);
  EXPECT_EQ(undrawn.json()["Tickets"].toArray().size(), 0);
  EXPECT_LT(undrawn.json()["Passing"].toInteger(), 142506);
}

TEST(WheelAndFilterReports, TakeEveryGamesNumbers) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    const DrawHistory history = TestHistoryOf(game, 50);
    ReportInput input;
    // The input holds a pointer, so the history has to outlive both report calls.
    input.history = &history;
    // Picks the game's highest numbers in falling order, three more than a ticket holds: 30 down
    // to 23 for five of 30.
    for (int n = 1; n <= game.numbers + 3; ++n) input.wheel.numbers.push_back(game.of + 1 - n);
    input.wheel.guarantee = {2, 2};
    // An empty optional means the options are accepted; the report is built after this check.
    ASSERT_FALSE(CheckWheelOptions(input).has_value());
    const QJsonObject wheel = WheelReport(input);
    EXPECT_TRUE(wheel["Verified"].toBool());
    for (const QJsonValue& ticket : wheel["Tickets"].toArray())
      EXPECT_EQ(ticket.toArray().size(), game.numbers);

    input.filter.include = {game.of};
    input.limit = 2;
    ASSERT_FALSE(CheckFilterOptions(input).has_value());
    const QJsonObject filter = FilterReport(input);
    EXPECT_EQ(filter["Sets"].toInteger(), Choose(game.of, game.numbers));
    // With one number fixed, the others are chosen from the rest: C(29,4) = 23751 for five of 30.
    EXPECT_EQ(filter["Passing"].toInteger(), Choose(game.of - 1, game.numbers - 1));
    EXPECT_EQ(filter["HistoryDrawings"].toInt(), 50);
    ASSERT_EQ(filter["Tickets"].toArray().size(), 2);
    // The included number is the game's highest, so it must close an ascending ticket.
    EXPECT_EQ(filter["Tickets"].toArray()[0].toArray().last().toInt(), game.of);
  }
}

}  // namespace
