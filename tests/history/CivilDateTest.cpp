// The calendar's arithmetic against a walk of its own: day by day from 1600 to
// 2500 with the month lengths and the leap-year rule written out here, so that
// the calendar's tests do not check its arithmetic against itself.
#include "history/CivilDate.h"

#include <gtest/gtest.h>

namespace {

bool Leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int year, int month) {
  constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && Leap(year) ? 29 : Lengths[month - 1];
}

TEST(CivilDate, EveryDayFrom1600To2500HasItsNumberItsWeekdayAndItsMonthsLength) {
  // 1600-01-01 is 370 years of 365 days and 90 leap days before 1970-01-01, a Thursday.
  long number = -135140;
  for (int year = 1600; year <= 2500; ++year)
    for (int month = 1; month <= 12; ++month) {
      ASSERT_EQ(DaysInMonth(year, month), MonthLength(year, month)) << year << "-" << month;
      for (int day = 1; day <= 31; ++day) {
        const CivilDate date{year, month, day};
        if (day > MonthLength(year, month)) {
          ASSERT_FALSE(IsRealDate(date)) << year << "-" << month << "-" << day;
          continue;
        }
        ASSERT_TRUE(IsRealDate(date)) << year << "-" << month << "-" << day;
        ASSERT_EQ(DaysFromCivil(date), number) << year << "-" << month << "-" << day;
        ASSERT_EQ(CivilFromDays(number), date) << number;
        ASSERT_EQ(WeekdayOf(date), static_cast<int>(((number + 4) % 7 + 7) % 7)) << number;
        ++number;
      }
    }
}

}  // namespace
