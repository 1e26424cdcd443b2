#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "store/EmbeddedHistory.h"
#include "store/ResultsDate.h"
#include "tests/support/ReportRun.h"

namespace {

class BatteryReports : public SkewedHistoryTest {};

TEST_F(BatteryReports, RandomnessGivesTheLongestAbsenceAmongAllNumbers) {
  // 26..30 last came in draw 185 of 200: 14 draws away, the longest.
  const QJsonObject absence = RunReport({"randomness", "--window", "1", "--history", path})
                                  .json()["LongestAbsence"]
                                  .toObject();
  EXPECT_EQ(absence["Number"].toInt(), 26);
  EXPECT_EQ(absence["Draws"].toInt(), 14);
  EXPECT_NEAR(absence["OneNumberPValue"].toDouble(), std::pow(25.0 / 30, 14), 1e-15);
  // One number named beforehand stays away 14 draws in 7.8% of fair histories; one of 30
  // does so in most of them.
  EXPECT_LT(absence["OneNumberPValue"].toDouble(), 0.08);
  EXPECT_GT(absence["PValue"].toDouble(), 0.9);
  EXPECT_TRUE(absence["Sentence"].toString().startsWith(
      "Number 26 has stayed away longest, 14 draws: among 30 numbers, an absence this long "
      "happens in "));
}

TEST(BatteryReportsOnTheEmbeddedHistory, RandomnessTestAllGivesEveryTestAndTheHolmVerdict) {
  const ReportRun run = RunReport({"randomness", "--window", "6", "--test", "all"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = run.json();
  EXPECT_EQ(json.keys(), (QStringList{"Global", "Tests"}));
  const QJsonArray tests = json["Tests"].toArray();
  const char* const names[] = {"frequency", "pairs",    "gaps",       "sums",
                               "parity",    "low-high", "consecutive"};
  const char* const methods[] = {"asymptotic", "simulated", "simulated", "simulated",
                                 "exact",      "exact",     "exact"};
  ASSERT_EQ(tests.size(), 7);
  double smallest = 1;
  for (int t = 0; t < 7; ++t) {
    const QJsonObject test = tests[t].toObject();
    EXPECT_EQ(test.keys(), (QStringList{"DegreesOfFreedom", "Method", "Name", "PValue", "Sentence",
                                        "Statistic"}));
    EXPECT_EQ(test["Name"].toString(), names[t]);
    EXPECT_EQ(test["Method"].toString(), methods[t]) << names[t];
    EXPECT_EQ(test["DegreesOfFreedom"].isNull(), t != 0);
    const double p = test["PValue"].toDouble(-1);
    EXPECT_GT(p, 0);
    EXPECT_LE(p, 1);
    smallest = std::min(smallest, p);
  }
  // Every frequency figure is today's, and 364 drawings held 364 x 5 numbers.
  const QJsonObject today = RunReport({"randomness", "--window", "6"}).json();
  EXPECT_EQ(tests[0].toObject()["Statistic"].toDouble(), today["Statistic"].toDouble());
  EXPECT_EQ(tests[0].toObject()["PValue"].toDouble(), today["PValue"].toDouble());
  const double odd = tests[4].toObject()["Statistic"].toDouble();
  const double high = tests[5].toObject()["Statistic"].toDouble();
  EXPECT_GE(odd, 0);
  EXPECT_LE(high, 364 * 5);
  EXPECT_LE(tests[6].toObject()["Statistic"].toDouble(), 364);
  // The three counts, counted here on the sample: odd numbers, numbers above 15,
  // drawings holding two numbers in a row.
  int odds = 0, highs = 0, consecutive = 0;
  for (const Draw& draw : EmbeddedHistory().DrawArchive) {
    for (const int n : draw.Numbers()) {
      odds += n % 2;
      highs += n > 15 ? 1 : 0;
    }
    const auto numbers = draw.Numbers();
    consecutive += std::adjacent_find(numbers.begin(), numbers.end(),
                                      [](int a, int b) { return b == a + 1; }) != numbers.end();
  }
  EXPECT_EQ(odd, odds);
  EXPECT_EQ(high, highs);
  EXPECT_EQ(tests[6].toObject()["Statistic"].toDouble(), consecutive);
  const QJsonObject global = json["Global"].toObject();
  EXPECT_DOUBLE_EQ(global["PValue"].toDouble(), std::min(1.0, 7 * smallest));
  EXPECT_TRUE(global["Sentence"].toString().contains("seven tests"));

  // Seeded: the same report again.
  EXPECT_EQ(RunReport({"randomness", "--window", "6", "--test", "all"}).out, run.out);
  const ReportRun pairs = RunReport({"randomness", "--window", "6", "--test", "pairs"});
  ASSERT_EQ(pairs.json()["Tests"].toArray().size(), 1);
  EXPECT_EQ(pairs.json()["Tests"].toArray()[0].toObject(), tests[1].toObject());
  EXPECT_EQ(pairs.json()["Global"].toObject()["PValue"].toDouble(),
            tests[1].toObject()["PValue"].toDouble());
}

}  // namespace
