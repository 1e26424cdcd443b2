#include "history/DrawDayLookup.h"

#include <gtest/gtest.h>

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"

namespace {

constexpr int LastIndex = MaximumDrawCount - 1;

TEST(DrawDayLookup, EveryDrawDateLeadsBackToItsIndex) {
  for (int index = 0; index <= LastIndex; ++index) {
    const DrawDate date = DateOfDraw(index);
    const DrawDay day = LookUpDrawDay({date.year, date.month, date.day}, LastIndex);
    ASSERT_EQ(day.kind, DrawDay::Kind::Drawing) << index;
    ASSERT_EQ(day.index, index);
    ASSERT_EQ(WeekdayOf({date.year, date.month, date.day}), date.weekdayIndex) << index;
  }
}

TEST(DrawDayLookup, DaysWithoutADrawingSayWhy) {
  struct Case {
    CivilDate date;
    DrawDay::Kind kind;
    int index;
  };
  const Case cases[] = {
      {{1994, 10, 26}, DrawDay::Kind::BeforeFirst, 0},
      {{1997, 2, 27}, DrawDay::Kind::NotADrawingDay, 0},
      {{1995, 12, 25}, DrawDay::Kind::ChristmasSkipped, 181},  // the next drawing
      {{2052, 12, 25}, DrawDay::Kind::ChristmasSkipped, 9079},
      {{2054, 12, 25}, DrawDay::Kind::Drawing, 9391},  // the skip table has ended
      {{1996, 1, 1}, DrawDay::Kind::Drawing, 183},
      {{2099, 12, 30}, DrawDay::Kind::Drawing, LastIndex},
      {{2100, 1, 1}, DrawDay::Kind::AfterLast, LastIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                 std::to_string(c.date.day));
    const DrawDay day = LookUpDrawDay(c.date, LastIndex);
    EXPECT_EQ(day.kind, c.kind);
    EXPECT_EQ(day.index, c.index);
  }
  EXPECT_EQ(LookUpDrawDay({1997, 2, 28}, 363).kind, DrawDay::Kind::AfterLast);
}

TEST(DrawDayLookup, RealDatesKeepTheGregorianLeapRule) {
  EXPECT_TRUE(IsRealDate({2000, 2, 29}));
  EXPECT_TRUE(IsRealDate({2008, 2, 29}));
  EXPECT_FALSE(IsRealDate({2100, 2, 29}));
  EXPECT_FALSE(IsRealDate({1997, 2, 29}));
  EXPECT_FALSE(IsRealDate({1997, 4, 31}));
  EXPECT_FALSE(IsRealDate({1997, 13, 1}));
  EXPECT_FALSE(IsRealDate({1997, 1, 0}));
}

}  // namespace
