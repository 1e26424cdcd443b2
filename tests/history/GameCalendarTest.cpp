#include "history/GameCalendar.h"

#include <gtest/gtest.h>

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

Game TwiceDaily() {
  Game game;
  game.id = "twice-daily";
  game.name = "Twice Daily";
  game.numbers = 5;
  game.of = 45;
  game.periods = {SchedulePeriod{{2020, 1, 1}, EveryDay, {"Midday", "Evening"}}};
  game.first = {2020, 1, 1};
  game.firstDrawing = 1;  // the first drawing is the evening one
  game.skipped.christmas = true;
  return game;
}

TEST(GameCalendar, TheDefaultGamesScheduleGivesEveryDateOfItsCalendar) {
  const GameCalendar& calendar = *LittleLottoCalendar();
  ASSERT_EQ(calendar.Count(), MaximumDrawCount);
  for (int index = 0; index < calendar.Count(); ++index) {
    const DrawDate expected = DateOfDraw(index);
    const DrawDate date = calendar.DateOfDraw(index);
    ASSERT_EQ(date.year, expected.year) << index;
    ASSERT_EQ(date.month, expected.month) << index;
    ASSERT_EQ(date.day, expected.day) << index;
    ASSERT_EQ(date.weekday, expected.weekday) << index;
    const DrawDay found = calendar.LookUp(calendar.DateOf(index), 0, calendar.Count() - 1);
    ASSERT_EQ(found.kind, DrawDay::Kind::Drawing) << index;
    ASSERT_EQ(found.index, index);
  }
}

TEST(GameCalendar, TwiceDailyGamesHaveTwoDrawingsADayFromTheFirstGiven) {
  const GameCalendar calendar(TwiceDaily());
  EXPECT_EQ(calendar.DateOf(0), (CivilDate{2020, 1, 1}));
  EXPECT_EQ(calendar.DrawingName(0), "Evening");
  EXPECT_EQ(calendar.DateOf(1), (CivilDate{2020, 1, 2}));
  EXPECT_EQ(calendar.DrawingName(1), "Midday");
  EXPECT_EQ(calendar.DrawingName(2), "Evening");
  const int last = calendar.Count() - 1;
  EXPECT_EQ(calendar.DateOf(last), (CivilDate{2099, 12, 31}));
  // 80 years of 366 or 365 days, two drawings each, less the first midday and 80 Christmases.
  EXPECT_EQ(calendar.Count(), 2 * (80 * 365 + 20) - 1 - 2 * 80);
  const DrawDay christmas = calendar.LookUp({2020, 12, 25}, 0, last);
  EXPECT_EQ(christmas.kind, DrawDay::Kind::ChristmasSkipped);
  EXPECT_EQ(calendar.DateOf(christmas.index), (CivilDate{2020, 12, 26}));
  EXPECT_EQ(calendar.LookUp({2020, 1, 1}, 0, last).kind, DrawDay::Kind::BeforeFirst);
  EXPECT_EQ(calendar.LookUp({2020, 1, 2}, 1, last).index, 2);
}

TEST(GameCalendar, APeriodChangesTheDaysFromItsDateOn) {
  Game game = TwiceDaily();
  game.firstDrawing = 0;
  game.skipped = {};
  game.periods = {SchedulePeriod{{2020, 1, 1}, 0b0001000, {"Drawing"}},   // Wednesdays
                  SchedulePeriod{{2020, 2, 1}, 0b1000000, {"Drawing"}}};  // then Saturdays
  ASSERT_EQ(CheckGame(game), std::nullopt);
  const GameCalendar calendar(game);
  EXPECT_EQ(calendar.DateOf(4), (CivilDate{2020, 1, 29}));
  EXPECT_EQ(calendar.DateOf(5), (CivilDate{2020, 2, 1}));
  EXPECT_EQ(calendar.LookUp({2020, 2, 5}, 0, 100).kind, DrawDay::Kind::NotADrawingDay);
}

TEST(GameCalendar, AHistoryMayStartAtAnyDrawingAndHoldOnlyAFew) {
  std::vector<Draw> archive(3, MakeDraw(1, 2, 3, 4, 5));
  const DrawHistory history = HistoryFromArchive(archive, LittleLottoCalendar(), 100);
  EXPECT_EQ(CheckInvariant(history), std::nullopt);
  EXPECT_EQ(history.DrawCount, 3);
  EXPECT_TRUE(history.RecentDraws[197].IsEmpty());
  EXPECT_EQ(history.RecentDraws[198], archive[0]);
  const DrawDate first = DateOfArchiveDraw(history, 0);
  EXPECT_EQ(first.year, DateOfDraw(100).year);
  EXPECT_EQ(first.day, DateOfDraw(100).day);
  EXPECT_EQ(MaximumDrawsOf(history), MaximumDrawCount - 100);
}

TEST(Game, ADefinitionThatBreaksARuleSaysWhich) {
  struct Case {
    const char* name;
    void (*spoil)(Game&);
    const char* expected;
  };
  const Case cases[] = {
      {"eight numbers", [](Game& g) { g.numbers = 8; }, "3 to 7 numbers"},
      {"pool too small", [](Game& g) { g.of = 9; }, "1..10 up to 1..70"},
      {"pool too large", [](Game& g) { g.of = 71; }, "not 1..71"},
      {"bonus pool of 51", [](Game& g) { g.bonusNumbers = 1, g.bonusOf = 51; }, "1..50"},
      {"no days", [](Game& g) { g.periods[0].days = 0; }, "drawing day"},
      {"first on another day",
       [](Game& g) {
         g.first = g.periods[0].from = {1994, 10, 29};
       },
       "not drawn on"},
      {"id with capitals", [](Game& g) { g.id = "Lotto"; }, "small letters"},
      {"one name for two drawings",
       [](Game& g) {
         g.periods[0].drawings = {"Mid-day", "midday"};
       },
       "two drawings of the day are named \"midday\""},
  };
  for (const Case& c : cases) {
    Game game = LittleLotto();
    c.spoil(game);
    const auto problem = CheckGame(game);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_NE(problem->find(c.expected), std::string::npos) << c.name << ": " << *problem;
  }
  EXPECT_EQ(CheckGame(LittleLotto()), std::nullopt);
  EXPECT_EQ(CheckGame(TwiceDaily()), std::nullopt);
}

TEST(Game, RuleDifferenceNamesTheRuleThatDiffers) {
  Game stored = LittleLotto();
  Game expected = stored;
  expected.name = "Another Name";
  EXPECT_EQ(RuleDifference(stored, expected), std::nullopt);
  expected.of = 32;
  EXPECT_EQ(RuleDifference(stored, expected),
            "the numbers drawn: 5 of 30 in the store, 5 of 32 here");
  expected = stored;
  expected.skipped.christmasUntil = 0;
  EXPECT_EQ(RuleDifference(stored, expected),
            "the days skipped: Christmas Day up to 2052 in the store, Christmas Day here");
}

}  // namespace

namespace {

TEST(TestGames, AreSoundAndTheirHistoriesKeepTheInvariant) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    EXPECT_EQ(CheckGame(game), std::nullopt);
    for (int count : {1, 30, 250}) {
      const DrawHistory history = TestHistoryOf(game, count, 17);
      EXPECT_EQ(CheckInvariant(history), std::nullopt);
      EXPECT_EQ(GameOf(history).id, game.id);
    }
  }
}

}  // namespace
