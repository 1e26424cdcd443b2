#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/GameCalendar.h"
#include "store/DrawStore.h"
#include "tests/support/Pixels.h"
#include "tests/views/GameViewsFixture.h"
#include "window/Palette.h"
#include "window/Primitives.h"

using namespace game_views;

namespace {

TEST(GameDatePaths, TheTrendGraphRunsFromTheFirstDrawToTheLastOfTheHistory) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes) {
      SCOPED_TRACE(CaseName(game, shape));
      const GameDates& dates = Dates().at(game.id);
      GameSession session(game, shape);
      ASSERT_TRUE(session.Follow({TrendGraphButton, Command::OpenSecondLevel}));
      const Window& view = session.env.Top();
      EXPECT_EQ(TextAt(view, 140, 5), shape.origin == 0 ? dates.first : dates.seventeenth);
      EXPECT_EQ(TextAt(view, 140, 20), shape.origin == 0 ? dates.lastOfLong : dates.lastOfShort);
      EXPECT_EQ(TextAt(view, 10, 5), std::to_string(shape.count) + "  Draws");
    }
}

TEST(GameDatePaths, TheCalendarPanelOfATwiceDailyGameStepsByDrawingsAndNamesEach) {
  const Game game = TestGames()[2];
  ASSERT_EQ(game.periods[0].drawings.size(), 2u);
  struct Step {
    int button;
    const char* date;
    int row, column;  // of the highlighted day in the month grid
  };
  // January 2016 starts on a Friday, column 6 of the first row.
  const Step steps[] = {
      {OneDrawAhead, "Friday January  1, 2016, Evening", 1, 6},
      {OneDrawAhead, "Saturday January  2, 2016, Midday", 1, 7},
      {EightDrawsAhead, "Wednesday January  6, 2016, Midday", 2, 4},
  };
  GameSession session(game, Shapes[0]);
  GuiTestEnvironment& env = session.env;
  ASSERT_TRUE(session.Follow({TrendGraphButton}));
  EXPECT_EQ(env.state.SelectedDateText, "Friday January  1, 2016, Midday");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.date);
    ASSERT_TRUE(env.Click(step.button));
    EXPECT_EQ(env.state.SelectedDateText, step.date);
    const std::vector<TextRecord> line = TextsAt(
        env.Top().Texts(), 472 - SystemFont::TextWidth(std::string_view(step.date)) / 2, 96);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].text, step.date);
    EXPECT_TRUE(PixelIs(env, 40 * step.column, 36 * step.row + 55, Red));
    ExpectLegible(env.Top());
  }
  // The numbers of the selected draw, in their boxes.
  const Draw& selected =
      env.state.History.DrawArchive[static_cast<std::size_t>(env.state.Selection.SelectedDraw)];
  std::map<int, int> expected;
  for (const std::uint8_t n : selected.Numbers()) ++expected[n];
  std::map<int, int> shown;
  for (const TextRecord& t : env.Top().Texts())
    if (t.color == Blue && t.y == 168) ++shown[std::stoi(t.text)];
  EXPECT_EQ(shown, expected);
}

TEST(GameDatePaths, TheSelectDatePathsOfAShortHistoryStopAtItsFirstDrawing) {
  struct Path {
    int button;
    std::vector<int> back;
  };
  const Path paths[] = {
      {DataEntryButton, {1023, 1023, 1023, 1023, 1021}},
      {FrequencyChartButton, {1023, 1023, 1023, 1023, 1021}},
      {FrequencyChartButton, {1025}},
      {TrendGraphButton, {1021, 1023}},
  };
  for (const Game& game : TestGames())
    for (const Path& path : paths) {
      SCOPED_TRACE(game.name + ", view button " + std::to_string(path.button));
      GameSession session(game, Shapes[1]);
      ASSERT_TRUE(session.Follow({path.button}));
      ASSERT_TRUE(session.Follow(path.back));
      EXPECT_EQ(session.env.state.Selection.SelectedDraw, 0);
      EXPECT_EQ(session.env.state.SelectedDateText, Dates().at(game.id).seventeenth);
    }
}

TEST(GameDatePaths, AHistoryHoldingItsCalendarsLastDrawingOffersNoNextOne) {
  const Game game = TestGames()[4];
  const int origin = 100;
  const int count = CalendarFor(game)->Count() - origin;
  GuiTestEnvironment env;
  env.state.History = TestHistoryOf(game, count, origin);
  ASSERT_EQ(MaximumDrawsOf(env.state.History), count);
  ASSERT_TRUE(env.Click(DataEntryButton));
  ASSERT_TRUE(env.Click(OneDrawAhead));
  ASSERT_TRUE(env.Click(EightDrawsAhead));
  EXPECT_EQ(env.state.Selection.SelectedDraw, count - 1);
  EXPECT_EQ(env.state.Selection.SelectedRow, 200);
  // The last drawing of the calendar: December 29, 2099 is a Tuesday.
  EXPECT_EQ(env.state.SelectedDateText, "Tuesday December 29, 2099");
}

// Records every save.
class FakeStore : public DrawStore {
 public:
  std::optional<std::string> SaveDraw(int index, const Draw& draw) override {
    saves.emplace_back(index, draw);
    return std::nullopt;
  }
  std::string Location() const override { return "/fake/game.sqlite"; }
  std::vector<std::pair<int, Draw>> saves;
};

// The numbers of a drawing to enter: the game's highest ones, and its bonus below them.
Draw EntryFor(const Game& game) {
  Draw draw = EmptyDraw(game.numbers, game.bonusNumbers);
  for (int k = 0; k < game.numbers; ++k)
    draw.numbers[k] = static_cast<std::uint8_t>(game.of - game.numbers + 1 + k);
  for (int b = 0; b < game.bonusNumbers; ++b)
    draw.bonus[b] = static_cast<std::uint8_t>(
        game.bonusOf == 0 ? b + 1 : game.bonusOf - game.bonusNumbers + 1 + b);
  return draw;
}

TEST(GameDatePaths, ASaveNeverGrowsAHistoryPastItsCalendarsEnd) {
  const Game game = TestGames()[4];
  const int count = CalendarFor(game)->Count();
  GuiTestEnvironment env;
  env.state.History = TestHistoryOf(game, count);
  FakeStore store;
  env.state.Store = &store;
  ASSERT_TRUE(env.Click(DataEntryButton));
  // A selection of the row after the last, which no navigation gives.
  env.state.Selection.SelectedRow = 201;
  env.state.Selection.SelectedDraw = count;
  ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
  const Draw entry = EntryFor(game);
  for (const std::uint8_t n : entry.Numbers()) PressWritten(env, n, 0);
  ASSERT_TRUE(env.state.EntryValid);
  ASSERT_TRUE(env.Click(Command::SaveEntry));
  EXPECT_TRUE(store.saves.empty());
  EXPECT_EQ(env.state.History.DrawCount, count);
  EXPECT_NE(env.state.ActionFailure.find("last drawing of its calendar"), std::string::npos)
      << env.state.ActionFailure;
}

TEST(GameDatePaths, ADrawingEnteredForTheNextDateIsSavedAsTheGamesDrawOfThatDate) {
  for (const Game& game : TestGames())
    for (const HistoryShape& shape : Shapes) {
      SCOPED_TRACE(CaseName(game, shape));
      const GameDates& dates = Dates().at(game.id);
      GameSession session(game, shape);
      GuiTestEnvironment& env = session.env;
      FakeStore store;
      env.state.Store = &store;
      ASSERT_TRUE(session.Follow({DataEntryButton, OneDrawAhead}));
      const std::string nextDate = shape.origin == 0 ? dates.afterLong : dates.afterShort;
      EXPECT_EQ(env.state.SelectedDateText, nextDate);
      ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
      EXPECT_EQ(TextAt(env.Top(), 80, 33), nextDate);
      EXPECT_FALSE(env.state.EntryValid);

      // Pressed where the numbers are written: a bonus of its own pool in the grid after the first.
      const Draw entry = EntryFor(game);
      ASSERT_TRUE(IsValidGameDraw(game, entry));
      for (const std::uint8_t n : entry.Numbers()) PressWritten(env, n, 0);
      for (const std::uint8_t n : entry.Bonus()) PressWritten(env, n, game.bonusOf > 0 ? 1 : 0);
      EXPECT_TRUE(env.state.EntryValid);
      EXPECT_EQ(env.state.EntrySlots, entry);
      ASSERT_TRUE(env.Click(Command::SaveEntry));

      ASSERT_EQ(store.saves.size(), 1u);
      EXPECT_EQ(store.saves[0], std::make_pair(shape.count, entry));
      const DrawHistory& h = env.state.History;
      EXPECT_EQ(h.DrawCount, shape.count + 1);
      EXPECT_EQ(h.DrawArchive.back(), entry);
      EXPECT_EQ(env.state.ViewState, 7);
      EXPECT_EQ(env.state.SelectedDateText, nextDate);
    }
}

TEST(GameDatePaths, ABonusIsChosenFromItsPoolOnceTheDrawnNumbersAreFull) {
  struct Press {
    int number;
    int grid;  // 0 the main pool's, 1 an own bonus pool's
    std::vector<int> numbers;
    std::vector<int> bonus;
  };
  struct Case {
    Game game;
    std::vector<Press> presses;
  };
  const std::vector<Game> games = LimitGames();
  // After presses on 1..5 of the main pool.
  const Case cases[] = {
      {games[1],  // six of 49 and one more of them
       {{6, 0, {1, 2, 3, 4, 5, 6}, {0}},
        {7, 0, {1, 2, 3, 4, 5, 6}, {7}},
        {3, 0, {0, 1, 2, 4, 5, 6}, {7}},
        {8, 0, {1, 2, 4, 5, 6, 8}, {7}},
        {9, 0, {1, 2, 4, 5, 6, 8}, {7}},
        {7, 0, {1, 2, 4, 5, 6, 8}, {0}}}},
      {games[0],  // seven of 70 and two of 50
       {{50, 1, {0, 0, 1, 2, 3, 4, 5}, {0, 50}},
        {3, 1, {0, 0, 1, 2, 3, 4, 5}, {3, 50}},
        {7, 0, {0, 1, 2, 3, 4, 5, 7}, {3, 50}},
        {6, 0, {1, 2, 3, 4, 5, 6, 7}, {3, 50}},
        {70, 0, {1, 2, 3, 4, 5, 6, 7}, {3, 50}},
        {9, 1, {1, 2, 3, 4, 5, 6, 7}, {3, 50}},
        {50, 1, {1, 2, 3, 4, 5, 6, 7}, {0, 3}},
        {3, 0, {0, 1, 2, 4, 5, 6, 7}, {0, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game.name);
    GameSession session(c.game, Shapes[1]);
    GuiTestEnvironment& env = session.env;
    ASSERT_TRUE(session.Follow({DataEntryButton, OneDrawAhead, Command::OpenSecondLevel}));
    for (int n = 1; n <= 5; ++n) PressWritten(env, n, 0);
    for (const Press& p : c.presses) {
      SCOPED_TRACE("press " + std::to_string(p.number));
      PressWritten(env, p.number, p.grid);
      const Draw& entry = env.state.EntrySlots;
      EXPECT_EQ(std::vector<int>(entry.Numbers().begin(), entry.Numbers().end()), p.numbers);
      EXPECT_EQ(std::vector<int>(entry.Bonus().begin(), entry.Bonus().end()), p.bonus);
      const bool full = std::count(p.numbers.begin(), p.numbers.end(), 0) == 0 &&
                        std::count(p.bonus.begin(), p.bonus.end(), 0) == 0;
      EXPECT_EQ(env.state.EntryValid, full);
      EXPECT_EQ(env.state.EntryValid, IsValidGameDraw(c.game, entry));
    }
  }
}

// A drawing without the tested number lowers the trend line by one pixel in every
// game, however the game's steps are scaled: forty misses from the zero line at
// y = 220 end at y = 260, one pixel to the right for each.
TEST(GameDatePaths, TheTrendLineFallsOnePixelForEachDrawingWithoutTheNumber) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.name);
    DrawHistory history = TestHistoryOf(game, 60);
    for (Draw& draw : history.DrawArchive)
      for (int k = 0; k < game.numbers; ++k) draw.numbers[k] = static_cast<std::uint8_t>(k + 1);
    GameSession session(game, Shapes[0]);
    session.env.state.History =
        HistoryFromArchive(history.DrawArchive, history.Calendar, history.Origin);
    ASSERT_TRUE(session.Follow({TrendGraphButton, Command::OpenSecondLevel}));
    EXPECT_EQ(PixelOf(session.env.Top(), 7 + 40, 220 + 40), Palette::Red);
  }
}

}  // namespace
