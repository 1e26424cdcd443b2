#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "store/ResultsDate.h"
#include "tests/support/ReportRun.h"

namespace {

class BacktestReports : public SkewedHistoryTest {};

int Sum(const QJsonValue& counts) {
  int sum = 0;
  for (const int count : JsonInts(counts)) sum += count;
  return sum;
}

std::string HistoryText(const std::vector<std::string>& draws) {
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (std::size_t i = 0; i < draws.size(); ++i)
    text += IsoDateOfDraw(static_cast<int>(i)) + "," + draws[i] + "\n";
  return text;
}

// Of the 142,506 sets of 5 of 30, these match 0..5 numbers of a ticket.
constexpr double Ways[] = {53130, 63250, 23000, 3000, 125, 1};
constexpr double Sets = 142506;

TEST_F(BacktestReports, BacktestFiguresOfATinyHistoryAreThoseWorkedOutByHand) {
  // Ten draws of 1..5, then two the hot five (1..5) match 2 and 1 of.
  std::vector<std::string> draws(10, "1,2,3,4,5");
  draws.push_back("1,2,6,7,8");
  draws.push_back("1,9,10,11,12");
  const QString tiny = Write("tiny.csv", HistoryText(draws));
  const ReportRun run =
      RunReport({"backtest", "--strategy", "hot", "--window", "5", "--history", tiny});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json["FirstDrawing"].toInt(), 10);
  EXPECT_EQ(json["Drawings"].toInt(), 2);
  EXPECT_EQ(JsonInts(json["MatchCounts"]), (std::vector<int>{0, 1, 1, 0, 0, 0}));
  const QJsonArray expected = json["ExpectedMatchCounts"].toArray();
  for (int k = 0; k <= 5; ++k) EXPECT_DOUBLE_EQ(expected[k].toDouble(), 2 * Ways[k] / Sets) << k;
  EXPECT_DOUBLE_EQ(json["MeanMatches"].toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(json["ExpectedMeanMatches"].toDouble(), 25.0 / 30);
  EXPECT_EQ(json["TotalMatches"].toInt(), 3);
  // Two drawings match 2 or fewer in all in 53130^2 + 2 x 53130 x 63250 +
  // 2 x 53130 x 23000 + 63250^2 = 15,988,284,400 of 142506^2 = 20,307,960,036 pairs.
  EXPECT_NEAR(json["PValue"].toDouble(), 4319675636.0 / 20307960036.0, 1e-15);
  // 2 drawings expect 1.25 in all from 1 match up, 0.75 at 0: one group, no test.
  const QJsonArray pooled = json["PooledTiers"].toArray();
  ASSERT_EQ(pooled.size(), 1);
  EXPECT_EQ(pooled[0].toObject()["First"].toInt(), 0);
  EXPECT_EQ(pooled[0].toObject()["Last"].toInt(), 5);
  EXPECT_EQ(pooled[0].toObject()["Observed"].toInt(), 2);
  EXPECT_TRUE(json["Statistic"].isNull());
  EXPECT_EQ(json["DegreesOfFreedom"].toInt(-1), 0);
  EXPECT_TRUE(json["ShapePValue"].isNull());
}

TEST_F(BacktestReports, BacktestOfTwentyFourDrawsGivesTheShapeTestWorkedOutByHand) {
  // 24 draws of 1..5: the cold five of the ten before are always 6..10, which
  // never match; the hot five always match all five.
  const QString same = Write("same.csv", HistoryText(std::vector<std::string>(24, "1,2,3,4,5")));
  // 14 drawings expect 14 x 53130 / 142506 = 5.2196 at 0 matches and 8.7804 from 1 up.
  const double atZero = 14 * Ways[0] / Sets;
  const double fromOne = 14 * (Sets - Ways[0]) / Sets;
  const struct {
    const char* strategy;
    std::vector<int> counts;
    int total;
    double pValue;
    int observedAtZero;
  } cases[] = {
      // Nothing matched: fair draws match as many (none or more) always.
      {"cold", {14, 0, 0, 0, 0, 0}, 0, 1.0, 14},
      // Five of five every time: fair draws do so in 1 of 142506^14.
      {"hot", {0, 0, 0, 0, 0, 14}, 70, std::pow(1 / Sets, 14), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strategy);
    const ReportRun run =
        RunReport({"backtest", "--strategy", c.strategy, "--window", "5", "--history", same});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json["Drawings"].toInt(), 14);
    EXPECT_EQ(JsonInts(json["MatchCounts"]), c.counts);
    EXPECT_EQ(json["TotalMatches"].toInt(), c.total);
    EXPECT_DOUBLE_EQ(json["MeanMatches"].toDouble(), c.total / 14.0);
    EXPECT_NEAR(json["PValue"].toDouble() / c.pValue, 1.0, 1e-12);
    const QJsonArray pooled = json["PooledTiers"].toArray();
    ASSERT_EQ(pooled.size(), 2);
    EXPECT_EQ(pooled[0].toObject()["Last"].toInt(), 0);
    EXPECT_EQ(pooled[1].toObject()["First"].toInt(), 1);
    EXPECT_NEAR(pooled[0].toObject()["Expected"].toDouble(), atZero, 1e-12);
    EXPECT_NEAR(pooled[1].toObject()["Expected"].toDouble(), fromOne, 1e-12);
    const double zero = c.observedAtZero - atZero;
    const double one = (14 - c.observedAtZero) - fromOne;
    const double statistic = zero * zero / atZero + one * one / fromOne;
    EXPECT_NEAR(json["Statistic"].toDouble(), statistic, 1e-12);
    EXPECT_EQ(json["DegreesOfFreedom"].toInt(), 1);
    // A chi-square of one degree of freedom exceeds x with chance erfc(sqrt(x / 2)).
    EXPECT_NEAR(json["ShapePValue"].toDouble(), std::erfc(std::sqrt(statistic / 2)), 1e-12);
  }
}

TEST_F(BacktestReports, BacktestWithAHoldOutChoosesTheWindowOnTheFirstPartAndScoresTheRest) {
  const ReportRun run =
      RunReport({"backtest", "--strategy", "hot", "--holdout", "0.3", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  // 200 draws: 60 held out, 140 to choose on, where the past 200 draws never fit.
  EXPECT_EQ(json["HoldOut"].toDouble(), 0.3);
  EXPECT_EQ(json["TrainingDrawings"].toInt(), 140);
  EXPECT_EQ(json["HeldOutDrawings"].toInt(), 60);
  const QJsonArray means = json["TrainingMeanMatches"].toArray();
  ASSERT_EQ(means.size(), 5);
  EXPECT_TRUE(means[0].isNull());
  const int chosen = json["ChosenWindow"].toInt();
  ASSERT_GE(chosen, 2);
  for (int w = 2; w <= 5; ++w) EXPECT_LE(means[w - 1].toDouble(), means[chosen - 1].toDouble());
  EXPECT_EQ(json["FirstDrawing"].toInt(), 140);
  EXPECT_EQ(json["Drawings"].toInt(), 60);
  EXPECT_EQ(Sum(json["MatchCounts"]), 60);
  EXPECT_TRUE(json["PValue"].isDouble());
  EXPECT_TRUE(json.contains("ShapePValue"));
}

}  // namespace
