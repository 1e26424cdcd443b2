#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/DrawDayLookup.h"

// A date as results files write it.
struct DateRead {
  std::optional<CivilDate> date;
  // Set when the text is written as a date but is none ("02/30/1997", a wrong weekday).
  std::string problem;
  int minutes = -1;  // the time of day written after the date, minutes since midnight
};

// Reads YYYY-MM-DD, an ISO timestamp, MM/DD/YYYY, M/D/YYYY, M/D/YY (94..99 are 1994..1999,
// others 20YY), YYYY/MM/DD, DD-Mon-YYYY, and "Mon DD, YYYY" or "Month DD, YYYY" with or
// without a leading weekday and with or without dots, and the dates of digits after a weekday
// ("Fri 2/21/97", "Fri, 1997-02-21"). Slashed dates are month first.
DateRead ReadDateText(std::string_view text);

// "12:40", "9:22 PM", "21:22:00" as minutes since midnight.
std::optional<int> ReadTimeOfDay(std::string_view text);

// "Monday, Wednesday and Friday": the weekdays of a set of days (bit 0 Sunday).
std::string WeekdaysText(std::uint8_t days);

// "1997-02-26".
std::string IsoText(const CivilDate& date);
// YYYY-MM-DD of a draw index.
std::string IsoDateOfDraw(int index);
