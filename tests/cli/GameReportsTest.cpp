#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <string>

#include "app/ReportJson.h"
#include "cli/ReportWordOptions.h"
#include "cli/ToolReports.h"
#include "history/GameCalendar.h"
#include "tests/support/TestGames.h"

namespace {

// Every report of a game's history of 30 drawings, from the game's first drawing
// or from the middle of its schedule.
struct ShortHistory {
  int game;
  int origin;
};

class ShortHistoryReports : public testing::TestWithParam<ShortHistory> {
 protected:
  ShortHistoryReports()
      : game(TestGames()[static_cast<std::size_t>(GetParam().game)]),
        history(TestHistoryOf(game, Drawings, GetParam().origin)) {
    input.history = &history;
    input.number = game.of;  // the highest number of the game
    input.window = 1;
  }

  int Sum(const QJsonArray& values, int first) const {
    int total = 0;
    for (int i = first; i < values.size(); ++i) total += values[i].toInt();
    return total;
  }

  std::string IsoDateOf(int index) const {
    return IsoDate(CalendarOf(history).DateOf(GetParam().origin + index));
  }

  static constexpr int Drawings = 30;
  const Game game;
  const DrawHistory history;
  ReportInput input;
};

TEST_P(ShortHistoryReports, HistoryNamesTheGameItsDatesAndItsBonus) {
  const QJsonObject report = HistoryReport(input);
  EXPECT_EQ(report["Game"].toString().toStdString(), game.id);
  EXPECT_EQ(report["FirstDate"].toString().toStdString(), IsoDateOf(0));
  EXPECT_EQ(report["LastDate"].toString().toStdString(), IsoDateOf(Drawings - 1));
  EXPECT_EQ(report["DrawArchive"].toArray().size(), Drawings);
  EXPECT_EQ(report["DrawArchive"].toArray()[0].toArray().size(), game.numbers);
  EXPECT_EQ(report.contains("Bonus"), game.bonusNumbers > 0);
  if (game.bonusNumbers > 0) {
    EXPECT_EQ(report["Bonus"].toArray().size(), Drawings);
    EXPECT_EQ(report["Bonus"].toArray()[0].toArray().size(), game.bonusNumbers);
  }
}

TEST_P(ShortHistoryReports, DateIsTheCalendarsDateOfTheDraw) {
  input.index = Drawings - 1;
  const QJsonObject report = DateReport(input);
  const CivilDate date = CalendarOf(history).DateOf(GetParam().origin + input.index);
  EXPECT_EQ(report["day"].toInt(), date.day);
  EXPECT_EQ(report["month"].toInt(), date.month);
  EXPECT_EQ(report["year"].toInt(), date.year);
  EXPECT_TRUE(report["ChartEndText"].toString().endsWith("(30 Draws)"));
}

TEST_P(ShortHistoryReports, CountsCoverTheDrawingsThereAreAndNumbers1ToN) {
  for (const QJsonObject& report : {FrequencyReport(input), ArchiveFrequencyReport([&] {
                                      ReportInput all = input;
                                      all.to = Drawings - 1;
                                      return all;
                                    }())}) {
    const QJsonArray counts = report["NumberCounts"].toArray();
    ASSERT_EQ(counts.size(), game.of + 1);
    EXPECT_EQ(counts[0].toInt(), 0);
    EXPECT_EQ(Sum(counts, 1), Drawings * game.numbers);
  }
  const QJsonObject conjunction = ConjunctionReport(input);
  EXPECT_EQ(conjunction["ConjunctionCounts"].toArray().size(), game.of + 1);
  EXPECT_EQ(Sum(conjunction["ConjunctionCounts"].toArray(), 1),
            conjunction["DrawnCount"].toInt() * (game.numbers - 1));
  EXPECT_EQ(OverdueReport(input)["OverdueScores"].toArray().size(), game.of);
}

TEST_P(ShortHistoryReports, RegressionSkipsAndTrendOfTheHighestNumber) {
  int drawn = 0;
  for (const Draw& draw : history.DrawArchive) drawn += draw.Contains(game.of) ? 1 : 0;
  const QJsonArray windows = RegressionReport(input)["windows"].toArray();
  ASSERT_EQ(windows.size(), 5);
  EXPECT_DOUBLE_EQ(windows[0].toObject()["HitRate"].toDouble(), drawn / 30.0);
  input.window = 6;
  const QJsonArray skips = SkipsReport(input)["SkipCounts"].toArray();
  EXPECT_EQ(Sum(skips, 0), drawn + (history.DrawArchive.back().Contains(game.of) ? 0 : 1));
  input.from = 0;
  EXPECT_EQ(TrendReport(input)["TrendSeries"].toArray().size(), Drawings);
}

TEST_P(ShortHistoryReports, RandomCheckRandomnessAndBacktestAreOfKOfN) {
  EXPECT_EQ(RandomReport(input)["RandomSet"].toArray().size(), game.numbers);

  std::string ticket;
  for (auto n : history.DrawArchive[4].Numbers()) ticket += std::to_string(n) + ",";
  input.ticketTexts = {ticket};
  if (game.bonusNumbers > 0 && game.bonusOf > 0)
    input.bonusTexts = {std::to_string(history.DrawArchive[4].bonus[0])};
  ASSERT_FALSE(CheckTickets(input));
  const QJsonObject check = CheckReport(input)["Tickets"].toArray()[0].toObject();
  EXPECT_GE(check["Matches"].toObject()[QString::number(game.numbers)].toInt(), 1);
  EXPECT_EQ(check["Drawings"].toArray()[0].toObject()["Date"].toString().toStdString(),
            IsoDateOf(check["Drawings"].toArray()[0].toObject()["Index"].toInt()));
  EXPECT_EQ(check.contains("BonusTiers"), game.bonusNumbers > 0);

  input.window = 6;
  const QJsonObject randomness = RandomnessReport(input);
  EXPECT_EQ(randomness["Draws"].toInt(), Drawings);
  EXPECT_EQ(randomness["DegreesOfFreedom"].toInt(), game.of - 1);
  EXPECT_EQ(randomness["Numbers"].toArray().size(), game.of);

  input.window = 5;
  input.strategy = Strategy::Hot;
  const QJsonObject backtest = BacktestReport(input);
  EXPECT_EQ(backtest["Drawings"].toInt(), Drawings - 10);
  EXPECT_EQ(backtest["MatchCounts"].toArray().size(), game.numbers + 1);
  EXPECT_EQ(Sum(backtest["MatchCounts"].toArray(), 0), Drawings - 10);
}

TEST_P(ShortHistoryReports, CheckRefusesATicketOfAnotherCountNamingK) {
  input.ticketTexts = {"1,2,3,4"};
  const std::optional<QString> refusal = CheckTickets(input);
  ASSERT_TRUE(refusal);
  const char* const words[] = {"", "", "", "three", "four", "five", "six", "seven"};
  EXPECT_TRUE(refusal->contains(QString("a ticket is exactly %1 different numbers 1..%2")
                                    .arg(words[game.numbers])
                                    .arg(game.of)))
      << refusal->toStdString();
}

std::string HistoryName(const testing::TestParamInfo<ShortHistory>& c) {
  const char* const games[] = {"LittleLotto", "SixOf49", "FiveOf45TwiceDaily", "FiveOf69WithBonus",
                               "SevenOf35"};
  return std::string(games[c.param.game]) + (c.param.origin == 0 ? "FromTheFirst" : "MidSchedule");
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ShortHistoryReports,
                         testing::Values(ShortHistory{0, 0}, ShortHistory{0, 1001},
                                         ShortHistory{1, 0}, ShortHistory{1, 1001},
                                         ShortHistory{2, 0}, ShortHistory{2, 1001},
                                         ShortHistory{3, 0}, ShortHistory{3, 1001},
                                         ShortHistory{4, 0}, ShortHistory{4, 1001}),
                         HistoryName);

TEST(CheckTickets, TakesTheBonusOfAGameWithABonusPoolOnlyAndOneForEachTicket) {
  const DrawHistory bonusGame = TestHistoryOf(TestGames()[3], 30);
  ReportInput input;
  input.history = &bonusGame;
  input.ticketTexts = {"1,2,3,4,5"};
  EXPECT_TRUE(CheckTickets(input)->contains("1 ticket and 0 --bonus"));
  input.bonusTexts = {"27"};
  EXPECT_TRUE(CheckTickets(input)->contains("27 is not one of 1..26"));
  input.bonusTexts = {"26"};
  ASSERT_FALSE(CheckTickets(input));
  EXPECT_EQ(input.tickets[0].bonus[0], 26);

  const DrawHistory noBonus = TestHistoryOf(TestGames()[1], 30);
  input.history = &noBonus;
  input.ticketTexts = {"1,2,3,4,5,6"};
  EXPECT_TRUE(CheckTickets(input)->contains("draws no bonus number"));
}

}  // namespace
