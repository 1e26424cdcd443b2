#include "history/DrawDayLookup.h"

#include <gtest/gtest.h>

#include <string>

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

// Written out from a printed calendar, not computed: the days since
// 1970-01-01 and the weekday of each, leap days and century years among them.
struct KnownDay {
  CivilDate date;
  long days;
  int weekday;  // 0 = Sunday
  int monthLength;
};
constexpr KnownDay KnownDays[] = {
    {{1970, 1, 1}, 0, 4, 31},      {{1994, 10, 28}, 9066, 5, 31},  {{1996, 2, 29}, 9555, 4, 29},
    {{1997, 2, 28}, 9920, 5, 28},  {{1999, 12, 31}, 10956, 5, 31}, {{2000, 2, 29}, 11016, 2, 29},
    {{2000, 3, 1}, 11017, 3, 31},  {{2052, 12, 25}, 30309, 3, 31}, {{2099, 12, 31}, 47481, 4, 31},
    {{2100, 2, 28}, 47540, 0, 28}, {{2100, 3, 1}, 47541, 1, 31},   {{2400, 2, 29}, 157113, 2, 29},
};

TEST(DrawDayLookup, DaysWeekdaysAndMonthLengthsAgreeWithAWrittenCalendar) {
  for (const KnownDay& known : KnownDays) {
    const CivilDate& date = known.date;
    SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                 std::to_string(date.day));
    EXPECT_EQ(DaysFromCivil(date), known.days);
    EXPECT_EQ(CivilFromDays(known.days), date);
    EXPECT_EQ(WeekdayOf(date), known.weekday);
    EXPECT_EQ(DaysInMonth(date.year, date.month), known.monthLength);
    EXPECT_TRUE(IsRealDate(date));
  }
}

TEST(DrawDayLookup, RealDatesKeepTheGregorianLeapRule) {
  EXPECT_TRUE(IsRealDate({2000, 2, 29}));
  EXPECT_TRUE(IsRealDate({2008, 2, 29}));
  EXPECT_FALSE(IsRealDate({2100, 2, 29}));
  EXPECT_FALSE(IsRealDate({1900, 2, 29}));
  EXPECT_TRUE(IsRealDate({1996, 2, 29}));
  EXPECT_FALSE(IsRealDate({1997, 2, 29}));
  EXPECT_FALSE(IsRealDate({1997, 4, 31}));
  EXPECT_FALSE(IsRealDate({1997, 13, 1}));
  EXPECT_FALSE(IsRealDate({1997, 1, 0}));
}

}  // namespace
