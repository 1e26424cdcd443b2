#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/views/GameViewsFixture.h"
#include "views/PatternsView.h"

using namespace game_views;

namespace {

TEST(GameLayouts, AnEndDateTooLongForTheFrequencyChartWritesItsWeekdayShort) {
  const Game fourADay = LimitGames()[2];
  // 16158 drawings of four a day end on Wednesday September 27, 2028, Afternoon.
  GameSession session(fourADay, {"16158 drawings", 16158, 0});
  ASSERT_TRUE(session.Follow({FrequencyChartButton, Command::OpenSecondLevel}));
  EXPECT_EQ(TextAt(session.env.Top(), 51, 415), "Wed September 27, 2028, Afternoon (16158 Draws)");
  ExpectLegible(session.env.Top());
}

TEST(GameLayouts, GamesAtTheLimitsStillFitEveryDateView) {
  // 86 drawings of four a day end on the widest date: Wednesday September 27, 2017, Afternoon.
  const HistoryShape shapes[] = {Shapes[0], Shapes[1], {"86 drawings", 86, 0}, {"1 drawing", 1, 0}};
  for (const Game& game : LimitGames())
    for (const HistoryShape& shape : shapes)
      for (const ViewPath& path : Paths()) {
        SCOPED_TRACE(CaseName(game, shape) + ": " + path.name);
        GameSession session(game, shape);
        ASSERT_TRUE(session.Follow(path.clicks));
        ExpectLegible(session.env.Top());
        if (path.clicks.size() > 1 && path.clicks[0] == DataEntryButton) {
          std::map<int, int> expected = EachOnce(game.of);
          for (int n = 1; n <= game.bonusOf; ++n) ++expected[n];
          EXPECT_EQ(NumbersWritten(session.env.Top(), DarkBlue), expected);
        }
      }
}

TEST(GameLayouts, EveryTextOfEveryDateViewIsInsideItAndClearOfTheOthers) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes)
      for (const ViewPath& path : Paths()) {
        SCOPED_TRACE(CaseName(game, shape) + ": " + path.name);
        GameSession session(game, shape);
        ASSERT_TRUE(session.Follow(path.clicks));
        const std::string title = path.name;
        EXPECT_EQ(session.env.Top().Title(), title.substr(0, title.find(',')));
        ExpectLegible(session.env.Top());
      }
}

TEST(GameLayouts, TheFrequencyChartLabelsEveryNumberOnceUnderItsBar) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes) {
      SCOPED_TRACE(CaseName(game, shape));
      GameSession session(game, shape);
      ASSERT_TRUE(session.Follow({FrequencyChartButton, Command::OpenSecondLevel}));
      const Window& view = session.env.Top();
      // Units under the tens, one character each: put together by their column.
      std::map<int, std::string> labels;
      for (const TextRecord& t : view.Texts())
        if (t.color == Yellow && (t.y == 363 || t.y == 376)) labels[t.x] += t.text;
      std::vector<int> numbers;
      for (const auto& [x, label] : labels) numbers.push_back(std::stoi(label));
      std::vector<int> expected(static_cast<std::size_t>(game.of));
      for (int n = 1; n <= game.of; ++n) expected[static_cast<std::size_t>(n - 1)] = n;
      EXPECT_EQ(numbers, expected);
      ASSERT_FALSE(labels.empty());
      EXPECT_LT(labels.rbegin()->first, 630) << "the last label passes the axis's end";
    }
}

TEST(GameLayouts, TheDataEntryGridWritesEveryNumberOfThePoolsOnce) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes) {
      SCOPED_TRACE(CaseName(game, shape));
      GameSession session(game, shape);
      ASSERT_TRUE(session.Follow({DataEntryButton, Command::OpenSecondLevel}));
      std::map<int, int> expected = EachOnce(game.of);
      for (int n = 1; n <= game.bonusOf; ++n) ++expected[n];
      EXPECT_EQ(NumbersWritten(session.env.Top(), DarkBlue), expected);
    }
}

TEST(GameLayouts, ThePatternsGridHasARowForEachNumberAndMarksOnlyTheDrawsThereAre) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes) {
      SCOPED_TRACE(CaseName(game, shape));
      GameSession session(game, shape);
      GuiTestEnvironment& env = session.env;
      ASSERT_TRUE(session.Follow({PatternsButton}));
      const Draw& last = env.state.History.RecentDraws[200];
      // The newest draw's column: one yellow mark of its own for the indicated number.
      for (const std::uint8_t n : last.Numbers()) {
        env.state.TestedNumber = static_cast<std::int16_t>(n);
        static_cast<PatternsView&>(env.Top()).RedrawPatterns();
        std::vector<int> yellow;
        // Below the indicated number's text, down to the frame.
        for (int y = 30; y < 437; ++y)
          if (env.PixelColor(617, y) == Yellow) yellow.push_back(y);
        ASSERT_FALSE(yellow.empty()) << "number " << int{n};
        EXPECT_GE(yellow.front(), 34);
        EXPECT_LT(yellow.back(), 368) << "number " << int{n} << " runs into the ticks";
        // A click on its mark chooses it.
        env.state.TestedNumber = static_cast<std::int16_t>(n % game.of + 1);
        env.MouseDown(300, yellow.front());
        EXPECT_EQ(env.state.TestedNumber, n);
      }
      // The rows before a short history's first draw hold no marks.
      const bool empty = env.state.History.DrawCount < 200;
      int marked = 0;
      for (int y = 34; y < 368; ++y)
        if (env.PixelColor(20, y) != LightGrey) ++marked;
      EXPECT_EQ(marked == 0, empty);
    }
}

TEST(GameLayouts, AShortHistorySaysHowManyDrawsItsViewsCount) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.name);
    GameSession session(game, Shapes[1]);
    ASSERT_TRUE(session.Follow({PatternsButton}));
    EXPECT_EQ(TextAt(session.env.Top(), 266, 376), "Past 30 Draws (all there are)");
    ASSERT_TRUE(session.env.Click(Command::ExitView));
    ASSERT_TRUE(session.Follow({SkippingButton}));
    EXPECT_EQ(TextAt(session.env.Top(), 240, 7), "         Past 30 Draws (all there are)");
    // "Since ...": every draw, from the history's own first.
    ASSERT_TRUE(session.env.Menu(106));
    EXPECT_EQ(TextAt(session.env.Top(), 240, 7), "  Draws since " + FirstDays().at(game.id));
    EXPECT_EQ(TextAt(session.env.Top(), 200, 7), "30");
  }
}

}  // namespace
