#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "analysis/Regression.h"
#include "store/HistoryFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ReportRun.h"
#include "tests/support/ScratchHome.h"

namespace {

class CsvFixture : public SkewedHistoryTest {};

TEST(ReportHistory, GivesTheStoredHistoryWith201RecentRows) {
  const ReportRun run = RunReport({"history"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json["DrawCount"].toInt(), 364);
  EXPECT_EQ(json["LastSlot"].toInt(), 164);
  EXPECT_EQ(json["WrapCount"].toInt(), 1);
  const QJsonArray archive = json["DrawArchive"].toArray();
  ASSERT_EQ(archive.size(), 364);
  EXPECT_EQ(JsonInts(archive[0]), (std::vector<int>{6, 9, 19, 24, 26}));
  EXPECT_EQ(JsonInts(archive[363]), (std::vector<int>{1, 7, 10, 27, 30}));
  const QJsonArray recent = json["RecentDraws"].toArray();
  ASSERT_EQ(recent.size(), 201);
  EXPECT_EQ(JsonInts(recent[0]), (std::vector<int>{2, 5, 8, 15, 28}));
  EXPECT_EQ(JsonInts(recent[199]), (std::vector<int>{1, 7, 10, 27, 30}));
  EXPECT_EQ(JsonInts(recent[200]), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(ReportDate, FirstDrawingAndAOneDigitDay) {
  const ReportRun first = RunReport({"date", "--index", "0"});
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  QJsonObject json = first.json();
  EXPECT_EQ(json["weekday"].toString(), "Friday");
  EXPECT_EQ(json["day"].toInt(), 28);
  EXPECT_EQ(json["month"].toInt(), 10);
  EXPECT_EQ(json["year"].toInt(), 1994);
  EXPECT_EQ(json["DateText"].toString(), "Friday October 28, 1994");
  EXPECT_EQ(json["PaddedText"].toString(), "Friday October 28, 1994      ");
  EXPECT_EQ(json["CentredText"].toString(),
            QString(14, ' ') + "Friday October 28, 1994" + QString(14, ' '));
  EXPECT_EQ(json["ChartEndText"].toString(), "Friday October 28, 1994       (1 Draw)");
  const QJsonArray grid = json["MonthGrid"].toArray();
  ASSERT_EQ(grid.size(), 6);
  // October 1994 starts on a Saturday: the 1st is the last cell of row 1.
  EXPECT_EQ(grid[0].toArray()[5].toString(), "  ");
  EXPECT_EQ(grid[0].toArray()[6].toString(), " 1");
  EXPECT_EQ(grid[5].toArray()[1].toString(), "31");
  EXPECT_EQ(grid[5].toArray()[2].toString(), "  ");
  EXPECT_EQ(JsonInts(json["HighlightedCell"]), (std::vector<int>{5, 6}));

  const ReportRun third = RunReport({"date", "--index", "2"});
  ASSERT_EQ(third.exitCode, 0);
  json = third.json();
  EXPECT_EQ(json["DateText"].toString(), "Wednesday November  2, 1994");
  EXPECT_EQ(json["CentredText"].toString().size(), 51);
  EXPECT_EQ(json["ChartEndText"].toString(), "Wednesday November  2, 1994   (3 Draws)");
  // November 1994 starts on a Tuesday, so the 2nd is in row 1, column 4.
  EXPECT_EQ(JsonInts(json["HighlightedCell"]), (std::vector<int>{1, 4}));
  EXPECT_EQ(json["MonthGrid"].toArray()[0].toArray()[3].toString(), " 2");
}

TEST_F(CsvFixture, FrequencyExtremesOverTheWholeAndTheShortestWindow) {
  ReportRun run = RunReport({"frequency", "--window", "1", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QJsonObject json = run.json();
  std::vector<int> counts = JsonInts(json["NumberCounts"]);
  ASSERT_EQ(counts.size(), 31u);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[1], 34);
  EXPECT_EQ(counts[21], 33);
  EXPECT_EQ(counts[30], 31);
  EXPECT_EQ(json["LargestCount"].toInt(), 34);
  EXPECT_EQ(json["SmallestCount"].toInt(), 31);

  run = RunReport({"frequency", "--window", "5", "--history", path});
  json = run.json();
  EXPECT_EQ(JsonInts(json["NumberCounts"])[25], 2);
  EXPECT_EQ(json["LargestCount"].toInt(), 2);
  EXPECT_EQ(json["SmallestCount"].toInt(), 0);
}

TEST_F(CsvFixture, RegressionWithoutHitsHasNullCorrelation) {
  const ReportRun run = RunReport({"regression", "--number", "30", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray windows = run.json()["windows"].toArray();
  ASSERT_EQ(windows.size(), 5);
  const QJsonObject last = windows[4].toObject();
  EXPECT_EQ(last["window"].toInt(), 5);
  EXPECT_EQ(last["MeanPosition"].toDouble(), 5.5);
  EXPECT_EQ(last["HitRate"].toDouble(), 0);
  EXPECT_FALSE(last["HasCorrelation"].toBool());
  EXPECT_TRUE(last["Correlation"].isNull());
  EXPECT_EQ(last["RegressionFactor"].toDouble(-1), 0);
  const QJsonObject whole = windows[0].toObject();
  EXPECT_TRUE(whole["HasCorrelation"].toBool());
  EXPECT_TRUE(whole["Correlation"].isDouble());
  EXPECT_DOUBLE_EQ(whole["HitRate"].toDouble(), 31 / 200.0);
}

// Printed doubles read back as the very values the analysis computed.
TEST_F(CsvFixture, RegressionFiguresRoundTrip) {
  const HistoryLoad load = LoadHistoryFile(path.toStdString());
  ASSERT_TRUE(load.history) << load.error;
  const HitSeries hits = BuildHitSeries(*load.history, 7);
  const ReportRun run = RunReport({"regression", "--number", "7", "--history", path});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray windows = run.json()["windows"].toArray();
  ASSERT_EQ(windows.size(), 5);
  for (int window = 1; window <= 5; ++window) {
    const WindowRegression expected = ComputeRegression(hits, window);
    const QJsonObject json = windows[window - 1].toObject();
    EXPECT_EQ(json["Slope"].toDouble(), expected.Slope) << window;
    EXPECT_EQ(json["Intercept"].toDouble(), expected.Intercept) << window;
    EXPECT_EQ(json["EndValue"].toDouble(), expected.EndValue) << window;
    EXPECT_EQ(json["Correlation"].toDouble(), expected.Correlation) << window;
    EXPECT_EQ(json["RegressionFactor"].toDouble(), expected.RegressionFactor) << window;
  }
}

TEST_F(CsvFixture, BadHistoryFileExitsWithThreeAndTheLoadersMessage) {
  const QString bad = Write("bad.csv", "date,n1,n2,n3,n4,n5\n1994-10-28,1,2,3,4,31\n");
  const ReportRun run = RunReport({"overdue", "--history", bad});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains("bad.csv")) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1);
}

struct UsageCase : NamedCase {
  QStringList arguments;
  std::string message;
};

class ReportUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ReportUsage, ExitsWithTwoAndOneLineSayingWhatIsAllowed) {
  const ReportRun run = RunReport(GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains(GetParam().message.c_str())) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReportUsage,
    testing::Values(
        UsageCase{"NoAnalysis", {}, "no analysis given (allowed: history, date, frequency"},
        UsageCase{"UnknownAnalysis", {"median"}, "unknown analysis 'median' (allowed: history"},
        UsageCase{"MissingNumber", {"regression"}, "needs --number N (allowed: 1..30)"},
        UsageCase{"NumberAbove30",
                  {"regression", "--number", "31"},
                  "--number 31 is out of range (allowed: 1..30)"},
        UsageCase{
            "NumberZero", {"conjunction", "--number", "0", "--window", "1"}, "(allowed: 1..30)"},
        UsageCase{"NumberNotWhole", {"trend", "--number", "2.5", "--from", "0"}, "not '2.5'"},
        UsageCase{"FrequencyWindow6", {"frequency", "--window", "6"}, "(allowed: 1..5)"},
        UsageCase{"SkipsWindow7", {"skips", "--number", "1", "--window", "7"}, "(allowed: 1..6)"},
        UsageCase{"IndexBeyondNextDrawing", {"date", "--index", "365"}, "(allowed: 0..364"},
        UsageCase{"NegativeIndex", {"date", "--index", "-1"}, "(allowed: 0..364"},
        UsageCase{"ToBeyondLastDraw", {"archive-frequency", "--to", "364"}, "(allowed: 0..363"},
        UsageCase{
            "FromBeyondLastDraw", {"trend", "--number", "1", "--from", "364"}, "(allowed: 0..363"},
        UsageCase{"ClockMinute60", {"random", "--clock", "12:60:00.00"}, "HH:MM:SS.CC"},
        UsageCase{"ClockWithoutHundredths", {"random", "--clock", "12:00:00"}, "HH:MM:SS.CC"},
        UsageCase{"UnknownOption", {"overdue", "--colour", "red"}, "Unknown option 'colour'"},
        UsageCase{"OptionNotTaken",
                  {"overdue", "--number", "3"},
                  "takes no --number (allowed: --history)"},
        UsageCase{"ExtraArgument", {"history", "again"}, "unexpected argument 'again'"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(ReportBounds, LastAllowedValuesAreAccepted) {
  const ReportRun next = RunReport({"date", "--index", "364"});
  EXPECT_EQ(next.exitCode, 0);
  EXPECT_EQ(next.json()["DateText"].toString(), "Friday February 28, 1997");
  const ReportRun trend = RunReport({"trend", "--number", "30", "--from", "363"});
  ASSERT_EQ(trend.exitCode, 0);
  EXPECT_EQ(trend.json()["TrendDrawCount"].toInt(), 1);
  EXPECT_EQ(JsonInts(trend.json()["TrendSeries"]), std::vector<int>{5});
  const ReportRun skips = RunReport({"skips", "--number", "27", "--window", "6"});
  ASSERT_EQ(skips.exitCode, 0);
  const std::vector<int> counts = JsonInts(skips.json()["SkipCounts"]);
  ASSERT_EQ(counts.size(), 100u);
  int total = 0;
  for (int count : counts) total += count;
  EXPECT_EQ(total, 78);  // every hit of 27 and no running skip: the newest draw holds it
  const ReportRun random = RunReport({"random", "--clock", "12:34:56.78"});
  ASSERT_EQ(random.exitCode, 0);
  EXPECT_EQ(JsonInts(random.json()["RandomSet"]), (std::vector<int>{8, 11, 17, 24, 6}));
}

TEST(ReportHelp, ListsEveryAnalysisAndOption) {
  const ReportRun run = RunReport({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* word : {"history", "date", "frequency", "archive-frequency", "regression",
                           "conjunction", "overdue", "skips", "trend", "random", "--history",
                           "--number", "--window", "--index", "--to", "--from", "--clock"})
    EXPECT_TRUE(run.out.contains(word)) << word;
}

}  // namespace
