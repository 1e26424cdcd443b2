/*
 * Checks word for word the sentences that turn test results into plain English. The outcomes are
 * built by hand with chosen p-values, so the expected wording is fixed; the sentence about all the
 * tests together gets its input from HolmVerdict, so that adjustment is checked along with the
 * text.
 */
#include "app/BatteryTexts.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <vector>

// Stays outside the unnamed namespace: gtest finds PrintTo by argument-dependent lookup, in the
// namespace of QString, which is the global one.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

TestOutcome OutcomeOf(std::string_view name, double p) {
  TestOutcome outcome;
  outcome.name = name;
  outcome.pValue = p;
  return outcome;
}

TEST(BatteryTexts, EachTestSaysWhatItTestsAndWhatItsPValueMeans) {
  EXPECT_EQ(BatteryTexts::TestSentence(BatteryTest::Frequency, OutcomeOf("frequency", 0.41), 30),
            "How often each number came is consistent with a fair draw (p = 0.41).");
  // 45 halved and rounded down gives the 22 in the text.
  EXPECT_EQ(BatteryTexts::TestSentence(BatteryTest::LowHigh, OutcomeOf("low-high", 0.012), 45),
            "How many numbers above 22 the drawings held is less like a fair draw than chance "
            "usually gives, though one test in twenty comes out like this by chance alone (p = "
            "0.012).");
  // Four decimals would show 0.00002 as zero, so the text gives a limit instead.
  EXPECT_EQ(BatteryTexts::TestSentence(BatteryTest::Gaps, OutcomeOf("gaps", 0.00002), 30),
            "How long each number stayed away between its drawings is far from what a fair draw "
            "gives (p < 0.0001).");
}

TEST(BatteryTexts, TheVerdictOfAllTheTestsNamesThoseThatFailAfterHolm) {
  // Holm multiplies the smallest p-value by the number of tests: 0.3 x 2 = 0.60 here, and 0.001 x
  // 2 = 0.002 below.
  std::vector<TestOutcome> tests{OutcomeOf("frequency", 0.3), OutcomeOf("pairs", 0.5)};
  EXPECT_EQ(BatteryTexts::GlobalSentence(HolmVerdict(tests)),
            "Both tests are consistent with a fair draw (Holm-adjusted p = 0.60).");
  tests[1].pValue = 0.001;
  EXPECT_EQ(BatteryTexts::GlobalSentence(HolmVerdict(tests)),
            "Even allowing for two tests, the pairs test finds the draws unlike a fair draw "
            "(Holm-adjusted p = 0.002): the draw may not be fair, or the history may hold "
            "mistakes.");
  EXPECT_EQ(BatteryTexts::GlobalSentence(HolmVerdict({OutcomeOf("sums", 0.2)})),
            "The test is consistent with a fair draw (Holm-adjusted p = 0.20).");
}

TEST(BatteryTexts, TheLongestAbsenceIsWeighedAgainstAllTheNumbers) {
  LongestAbsence absence;
  absence.number = 17;
  absence.draws = 23;
  // Rounded to a whole percentage: 0.376 reads 38%.
  absence.anyNumberChance = 0.376;
  EXPECT_EQ(BatteryTexts::AbsenceSentence(absence, 30),
            "Number 17 has stayed away longest, 23 draws: among 30 numbers, an absence this long "
            "happens in 38% of fair histories.");
}

}  // namespace
