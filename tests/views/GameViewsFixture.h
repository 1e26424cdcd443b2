#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "history/Game.h"
#include "tests/support/TestGames.h"
#include "tests/views/DateViewsFixture.h"
#include "window/Primitives.h"
#include "window/SystemFont.h"

// What the tests of the views on every game of the test table share.
namespace game_views {

using namespace date_views;

inline constexpr Color Blue{0, 0, 255};
inline constexpr Color DarkBlue{0, 0, 127};

inline constexpr int PatternsButton = 1005;
inline constexpr int SkippingButton = 1008;
inline constexpr int OneDrawAhead = 1022;
inline constexpr int EightDrawsAhead = 1024;

// The two histories every game is tried with: a long one from the game's first
// drawing, and a short one that starts in the middle of the schedule.
struct HistoryShape {
  const char* name;
  int count;
  int origin;
};
inline constexpr HistoryShape Shapes[] = {{"250 drawings", 250, 0},
                                          {"30 drawings from drawing 17", 30, 17}};

// The clicks from the main window that open a view of this task's.
struct ViewPath {
  const char* name;
  std::vector<int> clicks;
};
inline const std::vector<ViewPath>& Paths() {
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

inline std::string CaseName(const Game& game, const HistoryShape& shape) {
  return game.name + ", " + shape.name;
}

// Where a text's glyphs show; empty for blanks.
inline Rect InkOf(const TextRecord& t) {
  const Rect ink = SystemFont::Glyphs(t.text, 1).inkBounds;
  if (ink.IsEmpty()) return {};
  return {t.x + ink.left, t.y + ink.top, t.x + ink.right, t.y + ink.bottom};
}

inline std::string Describe(const TextRecord& t) {
  return "\"" + t.text + "\" at (" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
}

// Every text shows inside the client area, clear of the buttons and of every other text.
inline void ExpectLegible(const Window& view) {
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
inline std::map<int, int> NumbersWritten(const Window& view, Color color) {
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

inline std::map<int, int> EachOnce(int highest, int times = 1) {
  std::map<int, int> expected;
  for (int n = 1; n <= highest; ++n) expected[n] = times;
  return expected;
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
inline const std::map<std::string, GameDates>& Dates() {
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

// The day of calendar drawing 17, where the short histories start.
inline const std::map<std::string, std::string>& FirstDays() {
  static const std::map<std::string, std::string> days{
      {"little-lotto", "December 7, 1994"}, {"six-of-49", "March 4, 2015"},
      {"five-of-45", "January 9, 2016"},    {"five-of-69", "December 5, 2015"},
      {"seven-of-35", "May 4, 2010"},
  };
  return days;
}

// Games at the limits of what a definition may hold, besides the test table's:
// the most numbers with the largest bonus pool, a bonus from the same pool,
// the fewest numbers, and four drawings a day with long names.
inline std::vector<Game> LimitGames() {
  Game largest;
  largest.id = "seven-of-70";
  largest.name = "Seven of 70 and Two of 50";
  largest.numbers = 7;
  largest.of = 70;
  largest.bonusNumbers = 2;
  largest.bonusOf = 50;
  largest.periods = {SchedulePeriod{{2017, 9, 2}, 0b1000000, {"Drawing"}}};  // Saturdays
  largest.first = {2017, 9, 2};

  Game samePool = largest;
  samePool.id = "six-of-49-bonus";
  samePool.name = "Six of 49 and One More";
  samePool.numbers = 6;
  samePool.of = 49;
  samePool.bonusNumbers = 1;
  samePool.bonusOf = 0;

  Game fewest;
  fewest.id = "three-of-8";
  fewest.name = "Three of 8 Four Times a Day Every Day of the Week";
  fewest.numbers = 3;
  fewest.of = 8;
  fewest.periods = {
      SchedulePeriod{{2017, 9, 6}, EveryDay, {"Morning", "Afternoon", "Evening", "Night"}}};
  fewest.first = {2017, 9, 6};
  for (const Game& game : {largest, samePool, fewest})
    EXPECT_EQ(CheckGame(game), std::nullopt) << game.name;
  return {largest, samePool, fewest};
}

// A press in the middle of the `occurrence`-th place where the grid writes n.
inline void PressWritten(GuiTestEnvironment& env, int n, int occurrence) {
  int seen = 0;
  for (const TextRecord& t : env.Top().Texts()) {
    if (t.color != DarkBlue || t.text.size() != 2 || t.text != FormatNumber(n, 2)) continue;
    if (seen++ < occurrence) continue;
    env.MouseDown(t.x + 7, t.y + 8);
    return;
  }
  ADD_FAILURE() << "number " << n << " is not written " << occurrence + 1 << " times";
}

}  // namespace game_views
