#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Commands.h"
#include "history/Game.h"
#include "history/GameCalendar.h"
#include "store/DrawStore.h"
#include "tests/support/TestGames.h"
#include "tests/views/DateViewsFixture.h"
#include "views/DataEntryView.h"
#include "views/PatternsView.h"
#include "window/Primitives.h"
#include "window/SystemFont.h"

using namespace date_views;

namespace {

constexpr Color Blue{0, 0, 255};
constexpr Color DarkBlue{0, 0, 127};

constexpr int PatternsButton = 1005;
constexpr int SkippingButton = 1008;
constexpr int OneDrawAhead = 1022;
constexpr int EightDrawsAhead = 1024;

// The two histories every game is tried with: a long one from the game's first
// drawing, and a short one that starts in the middle of the schedule.
struct HistoryShape {
  const char* name;
  int count;
  int origin;
};
constexpr HistoryShape Shapes[] = {{"250 drawings", 250, 0},
                                   {"30 drawings from drawing 17", 30, 17}};

// The clicks from the main window that open a view of this task's.
struct ViewPath {
  const char* name;
  std::vector<int> clicks;
};
const std::vector<ViewPath>& Paths() {
  static const std::vector<ViewPath> paths{
      {"Patterns", {PatternsButton}},
      {"Skipping Habit Table", {SkippingButton}},
      {"Frequency Chart - Select Date", {FrequencyChartButton}},
      {"Frequency Chart", {FrequencyChartButton, Command::OpenSecondLevel}},
      {"Archives - Trend Graph Select Date", {TrendGraphButton}},
      {"Trend Graph", {TrendGraphButton, Command::OpenSecondLevel}},
      {"Enter New or Change Old Data - Select Date", {DataEntryButton}},
      {"Enter New Data, last drawing", {DataEntryButton, Command::OpenSecondLevel}},
      {"Enter New Data, next drawing", {DataEntryButton, OneDrawAhead, Command::OpenSecondLevel}},
  };
  return paths;
}

// A program on a history of the game, its tested number the game's highest.
struct GameSession {
  GameSession(const Game& game, const HistoryShape& shape) {
    env.state.History = TestHistoryOf(game, shape.count, shape.origin);
    env.state.TestedNumber = static_cast<std::int16_t>(game.of);
  }
  bool Follow(const std::vector<int>& clicks) {
    for (int click : clicks)
      if (!env.Click(click)) return false;
    return true;
  }
  GuiTestEnvironment env;
};

std::string CaseName(const Game& game, const HistoryShape& shape) {
  return game.name + ", " + shape.name;
}

// Where a text's glyphs show; empty for blanks.
Rect InkOf(const TextRecord& t) {
  const Rect ink = SystemFont::Glyphs(t.text, 1).inkBounds;
  if (ink.IsEmpty()) return {};
  return {t.x + ink.left, t.y + ink.top, t.x + ink.right, t.y + ink.bottom};
}

std::string Describe(const TextRecord& t) {
  return "\"" + t.text + "\" at (" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
}

// Every text shows inside the client area, clear of the buttons and of every other text.
void ExpectLegible(const Window& view) {
  const std::vector<TextRecord>& texts = view.Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Rect ink = InkOf(texts[i]);
    if (ink.IsEmpty()) continue;
    EXPECT_EQ(ink.Intersected(Window::ClientRect), ink) << Describe(texts[i]) << " leaves the view";
    for (const ButtonInfo& b : view.Buttons())
      EXPECT_TRUE(ink.Intersected(Rect{b.x, b.y, b.x + b.width, b.y + b.height}).IsEmpty())
          << Describe(texts[i]) << " lies under the button \"" << b.text << "\"";
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_TRUE(ink.Intersected(InkOf(texts[j])).IsEmpty())
          << Describe(texts[i]) << " overlaps " << Describe(texts[j]);
  }
}

// How many times each number is written, as a text of its own in `color`.
std::map<int, int> NumbersWritten(const Window& view, Color color) {
  std::map<int, int> written;
  for (const TextRecord& t : view.Texts()) {
    if (t.color != color) continue;
    const auto first = t.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::string digits = t.text.substr(first, t.text.find_last_not_of(' ') - first + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    ++written[std::stoi(digits)];
  }
  return written;
}

std::map<int, int> EachOnce(int highest, int times = 1) {
  std::map<int, int> expected;
  for (int n = 1; n <= highest; ++n) expected[n] = times;
  return expected;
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

// The day of calendar drawing 17, where the short histories start.
const std::map<std::string, std::string>& FirstDays() {
  static const std::map<std::string, std::string> days{
      {"little-lotto", "December 7, 1994"}, {"six-of-49", "March 4, 2015"},
      {"five-of-45", "January 9, 2016"},    {"five-of-69", "December 5, 2015"},
      {"seven-of-35", "May 4, 2010"},
  };
  return days;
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

// The dates the schedules give, worked out by hand from each game's rules:
// calendar drawings 0 and 17, the last draw of each history (drawings 249 and 46)
// and the next drawing after it (250 and 47).
struct GameDates {
  const char* first;
  const char* seventeenth;
  const char* lastOfShort;  // as the Trend graph writes an end date
  const char* lastOfLong;
  const char* afterLong;
  const char* afterShort;
};
const std::map<std::string, GameDates>& Dates() {
  static const std::map<std::string, GameDates> dates{
      {"little-lotto",
       {"Friday October 28, 1994", "Wednesday December  7, 1994", "Monday  February 13, 1995",
        "Monday  June  3, 1996", "Wednesday June  5, 1996", "Wednesday February 15, 1995"}},
      {"six-of-49",
       {"Saturday January  3, 2015", "Wednesday March  4, 2015", "Saturday  June 13, 2015",
        "Wednesday  May 24, 2017", "Saturday May 27, 2017", "Wednesday June 17, 2015"}},
      {"five-of-45",
       {"Friday January  1, 2016, Midday", "Saturday January  9, 2016, Evening",
        "Sunday  January 24, 2016, Midday", "Wednesday  May  4, 2016, Evening",
        "Thursday May  5, 2016, Midday", "Sunday January 24, 2016, Evening"}},
      {"five-of-69",
       {"Wednesday October  7, 2015", "Saturday December  5, 2015", "Wednesday  March 16, 2016",
        "Saturday  February 24, 2018", "Wednesday February 28, 2018", "Saturday March 19, 2016"}},
      {"seven-of-35",
       {"Tuesday January  5, 2010", "Tuesday May  4, 2010", "Tuesday  November 23, 2010",
        "Tuesday  October 21, 2014", "Tuesday October 28, 2014", "Tuesday November 30, 2010"}},
  };
  return dates;
}

TEST(GameLayouts, TheTrendGraphRunsFromTheFirstDrawToTheLastOfTheHistory) {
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

TEST(GameLayouts, TheCalendarPanelOfATwiceDailyGameStepsByDrawingsAndNamesEach) {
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

TEST(GameLayouts, TheSelectDatePathsOfAShortHistoryStopAtItsFirstDrawing) {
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

TEST(GameLayouts, AHistoryHoldingItsCalendarsLastDrawingOffersNoNextOne) {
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

// A press in the middle of the `occurrence`-th place where the grid writes n.
void PressWritten(GuiTestEnvironment& env, int n, int occurrence) {
  int seen = 0;
  for (const TextRecord& t : env.Top().Texts()) {
    if (t.color != DarkBlue || t.text.size() != 2 || t.text != FormatNumber(n, 2)) continue;
    if (seen++ < occurrence) continue;
    env.MouseDown(t.x + 7, t.y + 8);
    return;
  }
  ADD_FAILURE() << "number " << n << " is not written " << occurrence + 1 << " times";
}

TEST(GameLayouts, ADrawingEnteredForTheNextDateIsSavedAsTheGamesDrawOfThatDate) {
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

}  // namespace
