#include "app/ToolTexts.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// Failures print the sentences, not their characters one by one.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

const char* const NeverDue =
    " A number that has not come for a while is no more likely to come next: every number has a "
    "1 in 6 chance in each drawing.";

RandomnessTest TestOf(int draws, double pValue) {
  RandomnessTest test;
  test.draws = draws;
  test.pValue = pValue;
  return test;
}

TEST(ToolTexts, PValuesOddsAndWindowsReadAsTheySay) {
  const struct {
    double p;
    const char* text;
  } pValues[] = {{1, "p = 1.00"},         {0.4164, "p = 0.42"},     {0.05, "p = 0.05"},
                 {0.0099, "p = 0.0099"},  {0.00032, "p = 0.00032"}, {0.0001, "p = 0.0001"},
                 {0.00009, "p < 0.0001"}, {0, "p < 0.0001"}};
  for (const auto& c : pValues) EXPECT_EQ(ToolTexts::PValueText(c.p), c.text) << c.p;
  EXPECT_EQ(ToolTexts::OddsText(142506), "1 in 142,506");
  EXPECT_EQ(ToolTexts::OddsText(1140.048), "1 in 1,140");
  EXPECT_EQ(ToolTexts::OddsText(47.502), "1 in 47.5");
  EXPECT_EQ(ToolTexts::OddsText(142506.0 / 23000), "1 in 6.2");
  EXPECT_EQ(ToolTexts::WindowName(1), "Past 200 Draws");
  EXPECT_EQ(ToolTexts::WindowName(5), "Past 10 Draws");
  EXPECT_EQ(ToolTexts::WindowName(6), "Since October 28, 1994");
  EXPECT_EQ(ToolTexts::WindowName(7), "");
}

TEST(ToolTexts, TheRandomnessSentenceSaysWhatThePValueMeansAndThatNoNumberIsDue) {
  EXPECT_EQ(ToolTexts::RandomnessSentence(TestOf(200, 0.41), 1),
            QString("Over the past 200 draws the counts are consistent with a fair draw (p = "
                    "0.41).") +
                NeverDue);
  EXPECT_EQ(ToolTexts::RandomnessSentence(TestOf(364, 0.012), 6),
            QString("Over all 364 draws since October 28, 1994 the counts are less even than "
                    "a fair draw usually gives (p = 0.012), though one test in twenty comes "
                    "out like this by chance alone.") +
                NeverDue);
  EXPECT_EQ(ToolTexts::RandomnessSentence(TestOf(10, 0.0002), 5),
            QString("Over the past 10 draws the counts are far less even than a fair draw "
                    "gives (p = 0.0002): the draw may not be fair, or the history may hold "
                    "mistakes.") +
                NeverDue);
  EXPECT_EQ(ToolTexts::RandomnessSentence(TestOf(0, 1), 5),
            "There are no draws in this window to test.");
}

Backtest ResultOf(int drawings, double mean, std::optional<double> p) {
  Backtest result;
  result.firstDrawing = 200;
  result.drawings = drawings;
  if (drawings > 0) result.meanMatches = mean;
  result.expectedMeanMatches = 25.0 / 30;
  result.pValue = p;
  return result;
}

TEST(ToolTexts, TheStrategySentenceSpeaksOnlyOfTheChanceOfMatchingAsManyInTotal) {
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(164, 0.8414, 0.38), Strategy::Overdue, 3),
            "Picking the five most overdue numbers matched 0.84 per drawing in 164 drawings "
            "against 0.83 by chance: chance alone does as well in 38% of runs. No strategy here "
            "beats chance.");
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(190, 0.95, 0.03), Strategy::Hot, 5),
            "Picking the five most drawn numbers of the past 10 draws matched 0.95 per drawing in "
            "190 drawings against 0.83 by chance: chance alone does as well in 3.0% of runs. That "
            "is rare, yet one test in twenty comes out like this by luck alone.");
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(164, 0.7, 0.97), Strategy::Cold, 1),
            "Picking the five least drawn numbers of the past 200 draws matched 0.70 per drawing "
            "in 164 drawings against 0.83 by chance: chance alone does as well in 97% of runs. No "
            "strategy here beats chance.");
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(4, 1.0, 0.0031), Strategy::Random, 1),
            "Picking five numbers at random matched 1.00 per drawing in 4 drawings against 0.83 "
            "by chance: chance alone does as well in 0.31% of runs. That is rare, yet one test in "
            "twenty comes out like this by luck alone.");
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(0, 0, std::nullopt), Strategy::Overdue, 1),
            "There are not enough draws to test this: it needs 200 draws before a drawing, and "
            "the history holds 200.");
  EXPECT_EQ(ToolTexts::StrategySentence(ResultOf(0, 0, std::nullopt), Strategy::Overdue, 1, 37),
            "There are not enough draws to test this: it needs 200 draws before a drawing, and "
            "the history holds 37.");
}

TEST(ToolTexts, TheHeldOutSentenceSaysHowTheWindowWasChosenAndWhatItGaveAfter) {
  HeldOutBacktest test;
  test.trainingDrawings = 255;
  test.heldOutDrawings = 109;
  test.chosenWindow = 4;
  test.heldOut = ResultOf(109, 0.9, 0.21);
  EXPECT_EQ(ToolTexts::HeldOutSentence(test, Strategy::Hot),
            "With the window chosen on the first 255 drawings (the past 25 draws matched most "
            "there) and scored once on the last 109: picking the five most drawn numbers of the "
            "past 25 draws matched 0.90 per drawing in 109 drawings against 0.83 by chance: "
            "chance alone does as well in 21% of runs. No strategy here beats chance.");
  EXPECT_EQ(ToolTexts::HeldOutSentence(test, Strategy::Overdue),
            "Scored once on the last 109 drawings, held out: picking the five most overdue "
            "numbers matched 0.90 per drawing in 109 drawings against 0.83 by chance: chance "
            "alone does as well in 21% of runs. No strategy here beats chance.");
  test.chosenWindow.reset();
  test.heldOut = ResultOf(0, 0, std::nullopt);
  EXPECT_EQ(ToolTexts::HeldOutSentence(test, Strategy::Hot),
            "There are not enough draws to choose a window on the first 255 drawings and score "
            "it on the last 109.");
}

TEST(ToolTexts, ChancesReadInPerCent) {
  const struct {
    double chance;
    const char* text;
  } cases[] = {
      {0.31, "31%"}, {0.042, "4.2%"}, {0.0031, "0.31%"}, {0.00005, "under 0.01%"}, {1.0, "100%"}};
  for (const auto& c : cases) EXPECT_EQ(ToolTexts::PercentText(c.chance), c.text) << c.chance;
}

}  // namespace
