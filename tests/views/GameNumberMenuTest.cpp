// The "Number to Test" menu of the views that have one offers the numbers 1..N
// of the history's game, and choosing one tests it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/GameViewsFixture.h"
#include "window/HandlerTable.h"

namespace {

using namespace game_views;

constexpr int RegressionButton = 1001;

const std::vector<ViewPath>& NumberViews() {
  static const std::vector<ViewPath> views{
      {"Regression Analyzer", {RegressionButton}},
      {"Skipping Habit Table", {SkippingButton}},
      {"Trend Graph", {TrendGraphButton, Command::OpenSecondLevel}},
  };
  return views;
}

Game FiveOf(int highest) {
  Game game = TestGames()[1];
  game.id = "five-of-" + std::to_string(highest);
  game.name = "Five of " + std::to_string(highest);
  game.numbers = 5;
  game.of = highest;
  return game;
}

// The commands of the popup's items, popups flattened in order.
std::vector<int> NumberCommands(const Window& view) {
  std::vector<int> commands;
  for (const MenuItem& popup : view.GetMenu().Popups()) {
    if (popup.text != "Number to Test") continue;
    for (const MenuItem& row : popup.items)
      for (const MenuItem& item : row.items) commands.push_back(item.command);
  }
  return commands;
}

TEST(GameNumberMenu, EachViewOffersEveryNumberOfTheGameOnceAndChoosingOneTestsIt) {
  for (const int highest : {30, 49, 70}) {
    for (const ViewPath& path : NumberViews()) {
      SCOPED_TRACE(path.name + std::string(", 1..") + std::to_string(highest));
      const Game game = highest == 30 ? LittleLotto() : FiveOf(highest);
      GameSession session(game, Shapes[0]);
      ASSERT_TRUE(session.Follow(path.clicks));
      std::vector<int> expected;
      for (int n = 1; n <= highest; ++n) expected.push_back(600 + n);
      EXPECT_EQ(NumberCommands(session.env.Top()), expected);
      for (const int number : {1, highest / 2, highest}) {
        EXPECT_TRUE(session.env.Menu(600 + number));
        EXPECT_EQ(session.env.state.TestedNumber, number);
      }
      EXPECT_FALSE(session.env.Menu(600 + highest + 1));
    }
  }
}

TEST(GameNumberMenu, ANumberBeyondTheGameIsNotTested) {
  GameSession session(FiveOf(49), Shapes[1]);
  ASSERT_TRUE(session.Follow({SkippingButton}));
  ASSERT_TRUE(session.env.Menu(612));
  session.env.Top().Dispatch(Message{CommandMessage(650), {}});
  EXPECT_EQ(session.env.state.TestedNumber, 12);
}

TEST(GameNumberMenu, TheSkippingTablesSinceItemNamesTheHistorysFirstDrawing) {
  struct Case {
    const Game game;
    int origin;
    std::string since;
  };
  // Drawing 17 of six of 49 (Wed, Sat from Saturday January 3, 2015): January 3..31
  // hold 0..8, February 4..28 hold 9..16. Of Little Lotto (Mon, Wed, Fri from Friday
  // October 28, 1994): October 28 and 31 hold 0 and 1, November 2..30 hold 2..14,
  // December 2 and 5 hold 15 and 16.
  const Case cases[] = {{TestGames()[1], 17, "Since March 4, 2015"},
                        {LittleLotto(), 17, "Since December 7, 1994"},
                        {LittleLotto(), 0, "Since October 28, 1994"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    GameSession session(c.game, HistoryShape{"", 30, c.origin});
    ASSERT_TRUE(session.Follow({SkippingButton}));
    const MenuItem* since = session.env.Top().GetMenu().Find(106);
    ASSERT_NE(since, nullptr);
    EXPECT_EQ(since->text, c.since);
    EXPECT_TRUE(session.env.Menu(106));
    EXPECT_EQ(session.env.state.WindowChoice, 6);
  }
}

}  // namespace
