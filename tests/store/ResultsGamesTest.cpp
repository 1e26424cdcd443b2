#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "store/ResultsReader.h"
#include "tests/support/TestGames.h"

namespace {

const Game& TestGame(const std::string& id) {
  static const std::vector<Game> games = TestGames();
  for (const Game& game : games)
    if (game.id == id) return game;
  return games.front();
}

const GameCalendar& ReadCalendar(const Game& game) {
  static std::vector<std::shared_ptr<const GameCalendar>> calendars;
  for (const auto& calendar : calendars)
    if (calendar->Rules() == game) return *calendar;
  return *calendars.emplace_back(CalendarFor(game));
}

// Two games the table of test games lacks: two bonus numbers of their own pool, and one
// more number from the main pool.
Game TwoStars() {
  Game game = TestGame("six-of-49");
  game.id = "two-stars";
  game.numbers = 5;
  game.of = 50;
  game.bonusNumbers = 2;
  game.bonusOf = 12;
  return game;
}

Game SamePoolBonus() {
  Game game = TestGame("six-of-49");
  game.id = "same-pool";
  game.bonusNumbers = 1;
  return game;
}

// A drawing of a history as a results file writes it.
struct Written {
  CivilDate date;
  std::string name;  // of its drawing of the day, empty for a game drawn once a day
  Draw draw;

  std::string Numbers(const std::string& separator, bool bonus) const {
    std::string text;
    for (auto n : draw.Numbers()) text += (text.empty() ? "" : separator) + std::to_string(n);
    if (bonus)
      for (auto b : draw.Bonus()) text += separator + std::to_string(b);
    return text;
  }
  std::string Time(bool twelveHours) const {
    if (name.empty()) return "";
    if (twelveHours) return name == "Midday" ? "12:40 PM" : "9:22 pm";
    return name == "Midday" ? "12:40" : "21:22";
  }
};

std::vector<Written> Drawings(const DrawHistory& history) {
  const GameCalendar& calendar = CalendarOf(history);
  std::vector<Written> drawings;
  for (std::size_t i = 0; i < history.DrawArchive.size(); ++i) {
    const int index = history.Origin + static_cast<int>(i);
    drawings.push_back(
        {calendar.DateOf(index), calendar.DrawingName(index), history.DrawArchive[i]});
  }
  return drawings;
}

struct Shape {
  const char* name;
  std::function<std::string(const Game&, const std::vector<Written>&)> write;
};

const std::vector<Shape> Shapes{
    {"CSV with a header, a drawing column and a bonus column, newest first",
     [](const Game& game, const std::vector<Written>& drawings) {
       const bool daily = !drawings.front().name.empty() || !drawings.back().name.empty();
       std::string text = std::string("Draw Date") + (daily ? ",Draw" : "");
       for (int k = 1; k <= game.numbers; ++k) text += ",N" + std::to_string(k);
       if (game.bonusNumbers > 0) text += ",Powerball";
       text += "\n";
       for (auto d = drawings.rbegin(); d != drawings.rend(); ++d) {
         text += IsoDate(d->date) + (daily ? "," + d->name : "") + "," + d->Numbers(",", false);
         for (auto b : d->draw.Bonus()) text += "," + std::to_string(b);
         text += "\n";
       }
       return text;
     }},
    {"aligned blanks without a header, Mon D, YYYY and a 12-hour time, the bonus last",
     [](const Game&, const std::vector<Written>& drawings) {
       std::string text;
       for (const Written& d : drawings) {
         std::string date = std::string(MonthName(d.date.month)).substr(0, 3) + " " +
                            std::to_string(d.date.day) + ", " + std::to_string(d.date.year) + " " +
                            d.Time(true);
         date.resize(24, ' ');
         text += date + d.Numbers("  ", true) + "\n";
       }
       return text;
     }},
    {"typed notes: a weekday, a slashed date, the drawing's name and a colon",
     [](const Game&, const std::vector<Written>& drawings) {
       std::string text;
       for (const Written& d : drawings)
         text += std::string(WeekdayName(WeekdayOf(d.date))).substr(0, 3) + " " +
                 std::to_string(d.date.month) + "/" + std::to_string(d.date.day) + "/" +
                 std::to_string(d.date.year) + (d.name.empty() ? "" : " " + d.name) + ":  " +
                 d.Numbers(" ", true) + "\n";
       return text;
     }},
    {"a JSON object holding the drawings under any name, camel case",
     [](const Game&, const std::vector<Written>& drawings) {
       std::string text = "{\"source\": {\"site\": \"x\"}, \"results\": [";
       for (const Written& d : drawings)
         text += std::string(text.ends_with('[') ? "" : ",") + "{\"drawDate\": \"" +
                 IsoDate(d.date) + "\", \"drawTime\": \"" + d.Time(false) +
                 "\", \"winningNumbers\": [" + d.Numbers(", ", true) + "]}";
       return text + "]}";
     }},
    {"JSON with times and all numbers in one member",
     [](const Game&, const std::vector<Written>& drawings) {
       std::string text = "[";
       for (const Written& d : drawings)
         text += std::string(text.size() > 1 ? ",\n" : "\n") + "{\"draw_date\": \"" +
                 IsoDate(d.date) + "T00:00:00\", \"draw_time\": \"" + d.Time(false) +
                 "\", \"winning_numbers\": \"" + d.Numbers(" ", true) + "\"}";
       return text + "]";
     }},
};

TEST(ResultsOfGames, EachGameReadsBackTheDrawingsWrittenInEachShape) {
  for (const Game& game : TestGames()) {
    // From a drawing in the middle of the schedule, an Evening one for the twice-daily game.
    const DrawHistory history = TestHistoryOf(game, 40, 37, 5);
    for (const Shape& shape : Shapes) {
      SCOPED_TRACE(game.id + ": " + shape.name);
      const std::string text = shape.write(game, Drawings(history));
      const ResultsRead read = ReadResults(text, "r", CalendarOf(history));
      ASSERT_TRUE(read.Ok()) << ProblemsText(read) << "\n" << text.substr(0, 300);
      ASSERT_EQ(read.rows.size(), history.DrawArchive.size());
      for (std::size_t i = 0; i < read.rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].index, history.Origin + static_cast<int>(i));
        EXPECT_TRUE(read.rows[i].draw == history.DrawArchive[i]) << "drawing " << i;
      }
    }
  }
}

// Whatever a file of the game holds, cut short or garbled: problems within their bound, and
// drawings that keep the game's rules, once each and in order.
TEST(ResultsOfGames, NeverFailsOnAnyPartOrGarbleOfAFileOfTheGame) {
  std::mt19937 random(18);
  for (const Game& game : TestGames()) {
    const DrawHistory history = TestHistoryOf(game, 6, 1, 3);
    for (const Shape& shape : Shapes) {
      const std::string text = shape.write(game, Drawings(history));
      for (int round = 0; round < 200; ++round) {
        std::string garbled = text.substr(0, random() % (text.size() + 1));
        for (int k = 0; k < 3 && !garbled.empty(); ++k)
          garbled[random() % garbled.size()] = "0123456789:-, \n\"EeMm"[random() % 16];
        const ResultsRead read = ReadResults(garbled, "r", CalendarOf(history));
        ASSERT_EQ(read.problems.size(),
                  std::min<std::size_t>(static_cast<std::size_t>(read.problemCount), KeptProblems));
        for (std::size_t i = 0; i < read.rows.size(); ++i) {
          ASSERT_TRUE(IsValidGameDraw(game, read.rows[i].draw)) << garbled;
          if (i > 0) {
            ASSERT_LT(read.rows[i - 1].index, read.rows[i].index);
          }
        }
      }
    }
  }
}

struct TwiceDaily {
  const char* name;
  std::string text;
  std::vector<int> lines;  // of the drawings read, in the calendar's order
  int first = 0;           // the calendar index of the first: 0 for 2016-01-01 Midday
};

TEST(ResultsOfGames, ATwiceDailyGameTellsTheDrawingsOfADayByNameLetterTimeOrOrder) {
  const std::string numbers = ",1,2,3,4,5\n";
  const std::vector<TwiceDaily> cases{
      {"M and E, newest first",
       "Draw Date,Draw,N1,N2,N3,N4,N5\n2016-01-02,E" + numbers + "2016-01-02,m" + numbers +
           "2016-01-01,e" + numbers + "2016-01-01,M" + numbers,
       {5, 4, 3, 2}},
      {"names",
       "date,session,numbers\n2016-01-01,Evening,1 2 3 4 5\n2016-01-01,Mid-Day,1 2 3 4 5\n",
       {3, 2}},
      {"12:40 and 21:22",
       "Draw Date,Draw Time,N1,N2,N3,N4,N5\n2016-01-01,21:22" + numbers + "2016-01-01,12:40" +
           numbers + "2016-01-02,12:40" + numbers,
       {3, 2, 4}},
      {"the file's times tell a date given one of them",
       "date,draw time,numbers\n2016-01-01,21:22,1 2 3 4 5\n2016-01-02,12:40 PM,1 2 3 4 5\n"
       "2016-01-02,9:22 PM,1 2 3 4 5\n",
       {2, 3, 4},
       1},
      {"times with the date", "2016-01-01 21:22,1,2,3,4,5\n2016-01-01 12:40,1,2,3,4,5\n", {2, 1}},
      {"no drawing column, oldest first",
       "2016-01-01" + numbers + "2016-01-01" + numbers + "2016-01-02" + numbers + "2016-01-02" +
           numbers,
       {1, 2, 3, 4}},
      {"a draw number",
       "Draw,Draw Date,Numbers\n1001,2016-01-01,1 2 3 4 5\n1002,2016-01-01,1 2 3 4 5\n",
       {2, 3}},
      {"no drawing column, newest first",
       "2016-01-02" + numbers + "2016-01-02" + numbers + "2016-01-01" + numbers + "2016-01-01" +
           numbers,
       {4, 3, 2, 1}},
  };
  const GameCalendar& calendar = ReadCalendar(TestGame("five-of-45"));
  for (const TwiceDaily& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsRead read = ReadResults(c.text, "r", calendar);
    ASSERT_TRUE(read.Ok()) << ProblemsText(read);
    std::vector<int> lines;
    for (const ResultsRow& row : read.rows) lines.push_back(row.line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(read.rows.front().index, c.first);
  }
}

TEST(ResultsOfGames, RowsOfOtherGamesAreCountedAndSkipped) {
  const GameCalendar& calendar = ReadCalendar(TestGame("six-of-49"));
  const ResultsRead csv = ReadResults(
      "Game,Draw Date,Numbers\nLotto Max,2015-01-03,1 2 3 4 5 6 50\nSix of 49,2015-01-03,1 2 "
      "3 4 5 6\nsix-of-49,2015-01-07,1 2 3 4 5 7\nPick 3,2015-01-07,1 2 3\n",
      "r", calendar);
  ASSERT_TRUE(csv.Ok()) << ProblemsText(csv);
  EXPECT_EQ(csv.rows.size(), 2u);
  EXPECT_EQ(csv.otherGameRows, 2);

  const ResultsRead aligned = ReadResults(
      "GAME          DRAW DATE     NUMBERS\nSIX OF 49     2015-01-03    1 2 3 4 5 6\n"
      "Lucky Day Lotto Extra  2015-01-03  1 2 3 4 5\n",
      "r", calendar);
  ASSERT_TRUE(aligned.Ok()) << ProblemsText(aligned);
  EXPECT_EQ(aligned.rows.size(), 1u);
  EXPECT_EQ(aligned.otherGameRows, 1);

  const ResultsRead none =
      ReadResults("[{\"game\": \"Pick 3\", \"draw_date\": \"2015-01-03\"}]", "r", calendar);
  ASSERT_EQ(none.problems.size(), 1u);
  EXPECT_EQ(none.problems[0],
            "r:1: every row is of another game (1 row), expected rows of Six of 49");
}

TEST(ResultsOfGames, BonusNumbersAreReadFromTheirColumnsOrAfterTheNumbers) {
  struct Case {
    const char* name;
    Game game;
    std::string text;
    std::vector<int> bonus;
  };
  const Game powerball = TestGame("five-of-69");
  const std::vector<Case> cases{
      {"Powerball",
       powerball,
       "Draw Date,Winning Numbers,Powerball\n2015-10-07,1 2 3 4 69,26\n",
       {26}},
      {"aligned, PB",
       powerball,
       "DATE        NUMBERS          PB   POWER PLAY\n"
       "2015-10-07  11 21 27 36 62  24   3\n",
       {24}},
      {"Mega Ball", powerball, "date;n1;n2;n3;n4;n5;mega ball\n2015-10-07;1;2;3;4;5;9\n", {9}},
      {"in the numbers",
       powerball,
       "Draw Date,Winning Numbers\n2015-10-07,01 02 03 04 05 06\n",
       {6}},
      {"a sixth number column",
       powerball,
       "date,ball 1,ball 2,ball 3,ball 4,ball 5,ball 6\n"
       "2015-10-07,1,2,3,4,5,6\n",
       {6}},
      {"Star 2 before Star 1",
       TwoStars(),
       "Draw Date|N1|N2|N3|N4|N5|Star 2|Star 1\n2015-01-03|1|2|3|4|50|12|3\n",
       {3, 12}},
      {"Lucky Stars in one column",
       TwoStars(),
       "Draw Date,Numbers,Lucky Stars\n2015-01-03,1 2 3 4 5,\"11, 2\"\n",
       {11, 2}},
      {"Bonus Ball of the same pool",
       SamePoolBonus(),
       "date,n1,n2,n3,n4,n5,n6,bonus ball\n2015-01-03,1,2,3,4,5,6,49\n",
       {49}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsRead read = ReadResults(c.text, "r", ReadCalendar(c.game));
    ASSERT_TRUE(read.Ok()) << ProblemsText(read);
    ASSERT_EQ(read.rows.size(), 1u);
    const auto bonus = read.rows[0].draw.Bonus();
    EXPECT_EQ(std::vector<int>(bonus.begin(), bonus.end()), c.bonus);
    EXPECT_TRUE(IsValidGameDraw(c.game, read.rows[0].draw));
  }
}

TEST(ResultsOfGames, RefusesWhatDoesNotFitTheGameAndSaysWhy) {
  struct Case {
    const char* name;
    Game game;
    std::string text;
    std::string problem;  // the first, whole
  };
  const Game sixOf49 = TestGame("six-of-49"), twiceDaily = TestGame("five-of-45"),
             powerball = TestGame("five-of-69"), sevenOf35 = TestGame("seven-of-35");
  const std::string five = "date,n1,n2,n3,n4,n5\n";
  const std::vector<Case> cases{
      {"a number beyond the game's", twiceDaily, five + "2016-01-01 12:40,1,2,3,4,46\n",
       "r:2: 46 is not one of 1..45: is this a file of another game?"},
      {"more numbers than the game draws", twiceDaily,
       "date,draw,n1,n2,n3,n4,n5,n6\n2016-01-01,M,1,2,3,4,5,6\n",
       "r:2: 6 numbers, expected 5: is this a file of another game?"},
      {"fewer in one column", sixOf49, "Draw Date,Winning Numbers\n2015-01-03,1-2-3-4-5\n",
       "r:2: the numbers \"1-2-3-4-5\" hold 5 numbers, expected 6"},
      {"no bonus", powerball, five + "2015-10-07,1,2,3,4,5\n",
       "r:2: 5 numbers, expected 6 (5 and the bonus number)"},
      {"a bonus beyond its pool", powerball, "2015-10-07,1,2,3,4,5,27\n",
       "r:1: the bonus number 27 is not one of 1..26: is this a file of another game?"},
      {"a bonus among the numbers", SamePoolBonus(), "2015-01-03 1 2 3 4 5 6 6\n",
       "r:1: the bonus number 6 is one of the numbers drawn, expected another number besides "
       "them"},
      {"two equal stars", TwoStars(), "2015-01-03;1;2;3;4;5;7;7\n",
       "r:1: the bonus number 7 appears twice, expected two different bonus numbers"},
      {"a number twice", sevenOf35, "2010-01-05 1 2 3 4 5 6 6\n",
       "r:1: the number 6 appears more than once, expected 7 different numbers"},
      {"not a drawing day", sixOf49, "2015-01-05,1,2,3,4,5,6\n",
       "r:1: the date 2015-01-05 is a Monday, expected a drawing day: drawings are held on "
       "Wednesday and Saturday"},
      {"a Monday of the first period", powerball,
       "2021-08-16,1,2,3,4,5,6\n2021-08-23,1,2,3,4,5,6\n",
       "r:1: the date 2021-08-16 is a Monday, expected a drawing day: drawings are held on "
       "Wednesday and Saturday"},
      {"Christmas Day", twiceDaily, "2016-12-25,M,1,2,3,4,5\n",
       "r:1: the date 2016-12-25 Midday is Christmas Day, and no drawing is held on Christmas "
       "Day; expected 2016-12-26 Midday, the next drawing"},
      {"New Year's Day", sevenOf35, "2013-01-01,1,2,3,4,5,6,7\n",
       "r:1: the date 2013-01-01 is a day the game skips, and no drawing is held on it; expected "
       "2013-01-08, the next drawing"},
      {"before the first drawing", sixOf49, "2014-12-31,1,2,3,4,5,6\n",
       "r:1: the date 2014-12-31 is before the game's first drawing on 2015-01-03"},
      {"after the calendar", sevenOf35, "2100-01-05,1,2,3,4,5,6,7\n",
       "r:1: the date 2100-01-05 is after 2099-12-29, the last drawing of the calendar"},
      {"a drawing left out", twiceDaily, "2016-01-01,M,1,2,3,4,5\n2016-01-02,m,1,2,3,4,5\n",
       "r:2: the date is 2016-01-02 Midday, expected 2016-01-01 Evening (draw 1 of the calendar) "
       "after 2016-01-01 Midday on line 1; is the drawing of 2016-01-01 Evening missing?"},
      {"an unknown drawing", twiceDaily, "date,drawing,numbers\n2016-01-01,Noon,1 2 3 4 5\n",
       "r:2: the drawing \"Noon\" is none of the day's drawings, expected Midday or Evening (M or "
       "E) or the time of the drawing"},
      {"one row of a day of two", twiceDaily, "2016-01-01,1,2,3,4,5\n2016-01-02,1,2,3,4,6\n",
       "r:1: the date 2016-01-01 has 2 drawings (Midday and Evening), and the file gives 1 row of "
       "it without naming the drawing; expected a column naming the drawing (draw time, drawing "
       "or session)"},
      {"three times of day", twiceDaily,
       "2016-01-01 12:40,1,2,3,4,5\n2016-01-02 12:59,1,2,3,4,5\n2016-01-02 21:22,1,2,3,4,5\n",
       "r:1: the time 12:40 cannot be told for one of the drawings Midday and Evening: the file "
       "gives 3 different times of day; expected the drawing's name"},
      {"a negative number in one column", LittleLotto(),
       "Draw Date,Winning Numbers\n02/26/1997,1 2 3 4 -9\n",
       "r:2: number 5 is \"-9\", expected a whole number from 1 to 30"},
      {"a negative number in a JSON list", LittleLotto(),
       "[{\"date\": \"1997-02-26\", \"numbers\": [1, 2, 3, 4, -9]}]",
       "r:1: number 5 is \"-9\", expected a whole number from 1 to 30"},
      {"a negative number in its own column", sixOf49, "2015-01-03,1,2,3,4,5,-9\n",
       "r:1: number 6 is \"-9\", expected a whole number from 1 to 49"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultsRead read = ReadResults(c.text, "r", ReadCalendar(c.game));
    ASSERT_FALSE(read.problems.empty());
    EXPECT_EQ(read.problems[0], c.problem);
  }
}

}  // namespace
