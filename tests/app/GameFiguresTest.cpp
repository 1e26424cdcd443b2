// The copied figures and the screen reader's words of a view follow the game.
#include <gtest/gtest.h>

#include <string>

#include "app/AppState.h"
#include "app/ViewDescription.h"
#include "app/ViewFigures.h"
#include "app/ViewId.h"
#include "tests/support/TestGames.h"

namespace {

using namespace ViewId;

class GameFigures : public testing::TestWithParam<int> {
 protected:
  GameFigures() : game(TestGames()[static_cast<std::size_t>(GetParam())]) {
    // Thirty drawings from the middle of the schedule.
    state.History = TestHistoryOf(game, 30, 1001);
    state.TestedNumber = static_cast<std::int16_t>(game.of);
    state.WindowChoice = 1;
    state.Selection.SelectedDraw = 29;
    state.RandomSet = MakeRandomSet({1, 2, 3, 4}, game);
  }

  std::vector<std::string> Heads() const {
    std::vector<std::string> heads;
    for (int k = 1; k <= game.numbers; ++k) heads.push_back("N" + std::to_string(k));
    for (int b = 1; b <= game.bonusNumbers; ++b) heads.push_back("B" + std::to_string(b));
    return heads;
  }

  const Game game;
  AppState state;
};

TEST_P(GameFigures, ListEveryNumberOfTheGameOverTheDrawingsThereAre) {
  const FigureTable frequency = ViewFigures(state, FrequencyAnalyzer);
  ASSERT_EQ(static_cast<int>(frequency.rows.size()), game.of);
  EXPECT_EQ(frequency.rows.back()[0], std::to_string(game.of));
  EXPECT_EQ(frequency.header[1], "Times drawn in the past 30 draws");
  EXPECT_EQ(static_cast<int>(ViewFigures(state, OverdueChart).rows.size()), game.of);
  EXPECT_EQ(static_cast<int>(ViewFigures(state, ConjunctionAnalyzer).rows.size()), game.of - 1);
  EXPECT_EQ(ViewFigures(state, RegressionAnalyzer).rows[0][0], "30");
  EXPECT_EQ(ViewFigures(state, Patterns).rows.size(), 30u);
  EXPECT_EQ(DrawsCovered(state, FrequencyAnalyzer).rfind("Past 30 draws: ", 0), 0u);
}

TEST_P(GameFigures, HaveAColumnForEachNumberAndBonusNumberAndTheCalendarsDates) {
  const FigureTable selected = ViewFigures(state, ChartSelectDate);
  const std::vector<std::string> heads = Heads();
  EXPECT_EQ(std::vector<std::string>(selected.header.begin() + 2, selected.header.end()), heads);
  const Draw& draw = state.History.DrawArchive[29];
  EXPECT_EQ(selected.rows[0][2], std::to_string(draw.numbers[0]));
  const DrawDate date = DateOfArchiveDraw(state.History, 29);
  EXPECT_NE(selected.rows[0][1].find(std::to_string(date.year)), std::string::npos);
  // The twice-daily game names the drawing of the day; the others have one a day.
  const std::string& drawing = CalendarOf(state.History).DrawingName(1001 + 29);
  EXPECT_EQ(drawing.empty(), game.id != "five-of-45");
  EXPECT_TRUE(selected.rows[0][1].ends_with(std::to_string(date.year) +
                                            (drawing.empty() ? "" : " " + drawing)));

  const FigureTable random = ViewFigures(state, RandomNumbers);
  EXPECT_EQ(random.header, heads);
  EXPECT_EQ(random.rows[0].size(), heads.size());
}

TEST_P(GameFigures, AreDescribedForTheGame) {
  const std::string tested = "number " + std::to_string(game.of);
  EXPECT_NE(
      DescribeView(state, FrequencyAnalyzer, "F").find(" and " + std::to_string(game.of) + ": "),
      std::string::npos);
  EXPECT_NE(DescribeView(state, RegressionAnalyzer, "R").find(tested + ": in the past 30 draws"),
            std::string::npos);
  state.WindowChoice = 6;
  const DrawDate first = DateOfArchiveDraw(state.History, 0);
  EXPECT_NE(DescribeView(state, SkippingTable, "S").find(" " + std::to_string(first.year) + ": "),
            std::string::npos);
  EXPECT_NE(DescribeView(state, MainWindow, "M").find("of 30 draws"), std::string::npos);
}

std::string GameName(const testing::TestParamInfo<int>& info) {
  const char* const names[] = {"LittleLotto", "SixOf49", "FiveOf45TwiceDaily", "FiveOf69WithBonus",
                               "SevenOf35"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(TestGames, GameFigures, testing::Range(0, 5), GameName);

}  // namespace
