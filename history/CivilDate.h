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
// The days of that month of that year, 28..31.
int DaysInMonth(int year, int month);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(const CivilDate& date);
