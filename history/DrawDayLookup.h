#pragma once

// A day of the Gregorian calendar.
struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 (proleptic Gregorian), and back.
long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long days);

// Whether a day of 1..31 exists in that month of that year.
bool IsRealDate(const CivilDate& date);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(const CivilDate& date);

// What the draw calendar holds on a day.
struct DrawDay {
  enum class Kind {
    Drawing,           // index is the drawing of that day
    BeforeFirst,       // before Friday October 28, 1994
    NotADrawingDay,    // not a Monday, Wednesday or Friday
    ChristmasSkipped,  // a Christmas Day the calendar skips
    DaySkipped,        // another day the game's calendar skips
    AfterLast,         // after the calendar's last drawing
  };
  Kind kind = Kind::Drawing;
  int index = 0;
};

// The inverse of DateOfDraw for draw indexes 0..lastIndex.
DrawDay LookUpDrawDay(const CivilDate& date, int lastIndex);
