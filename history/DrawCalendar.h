#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "history/CivilDate.h"

inline constexpr std::array<std::int16_t, 26> DrawSkipTable{
    180,  336,  648,  960,  1272, 1897, 2366, 2991, 3303, 3615, 3927, 4083, 4551,
    4707, 5019, 5331, 5643, 6268, 6737, 7362, 7674, 7986, 8298, 8454, 8922, 9078};

// Friday October 28, 1994: the first drawing of the draw calendar.
inline constexpr CivilDate FirstDrawDay{1994, 10, 28};

struct DrawDate {
  std::string_view weekday;  // "Monday", "Wednesday" or "Friday"
  int day = 0;               // 1..31
  int month = 0;             // 1..12
  int year = 0;
  int weekdayIndex = 0;  // 0 = Sunday .. 6 = Saturday
  int drawing = 0;       // which drawing of the day, for games drawn more than once a day
};

std::string_view WeekdayName(int index);  // 0 = "Sunday" .. 6 = "Saturday"
std::string_view MonthName(int month);    // 1 = "January" .. 12 = "December"

DrawDate DateOfDraw(int index);

// "Friday October 28, 1994"; a one-digit day gets a leading blank.
std::string DateTextOf(const DrawDate& date);
// The date text with blanks appended to 29 characters.
std::string PaddedText(const std::string& dateText);
// The date text with blanks put around it until it has at least 50 characters.
std::string CentredText(const std::string& dateText);
// Padded date text of draw `index`, then " (", index + 1 and " Draw)" or " Draws)".
std::string ChartEndText(int index);
// Like DateTextOf with two blanks after the weekday name (the trend graph's end date).
std::string EndDateTextOf(const DrawDate& date);
// A date text followed by the name of the drawing of that day, for a game drawn
// more than once a day ("Friday January 1, 2016, Evening"); unchanged without a name.
std::string WithDrawingName(std::string dateText, std::string_view drawingName);
// The padded date text of the last of `count` draws, then " (", count and " Draw)"
// or " Draws)", as ChartEndText words it for the default game.
std::string ChartEndTextOf(const std::string& dateText, int count);

struct MonthGrid {
  int firstWeekday = 1;  // W: 1 = Sunday .. 7 = Saturday
  int monthLength = 0;
  // Cells [row 0..5][column 0..6]: the day right-aligned in two characters, or two blanks.
  std::array<std::array<std::string, 7>, 6> cells;
  int highlightRow = 0;     // 1..6
  int highlightColumn = 0;  // 1..7
  // Month name, two blanks and year, centred with blanks to at least 30 characters.
  std::string title;
};

MonthGrid MonthGridOf(const DrawDate& date);
