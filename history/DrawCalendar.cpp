#include "history/DrawCalendar.h"

namespace {

constexpr std::array<std::string_view, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 13> MonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// February is set for the year at hand before it is read.
constexpr std::array<int, 13> MonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Weekday index and days added to the Friday of the week, by DateSlot mod 3.
struct SlotDay {
  int weekdayIndex;
  int extraDays;
};
constexpr std::array<SlotDay, 3> SlotDays{{{5, 0}, {1, 3}, {3, 5}}};

int SkipOffset(int index) {
  int offset = 0;
  for (auto threshold : DrawSkipTable)
    if (threshold < index) ++offset;
  return offset;
}

std::string TwoCharacterDay(int day) {
  std::string text = std::to_string(day);
  if (text.size() == 1) text.insert(0, 1, ' ');
  return text;
}

std::string DateTextWithSeparator(const DrawDate& date, std::string_view afterWeekday) {
  std::string text(date.weekday);
  text += afterWeekday;
  text += MonthName(date.month);
  text += ' ';
  text += TwoCharacterDay(date.day);
  text += ", ";
  text += std::to_string(date.year);
  return text;
}

std::string CentredWithin(std::string text, std::size_t width) {
  while (text.size() < width) text = ' ' + text + ' ';
  return text;
}

}  // namespace

std::string_view WeekdayName(int index) {
  return index >= 0 && index < 7 ? WeekdayNames[index] : std::string_view{};
}

std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? MonthNames[month] : std::string_view{};
}

DrawDate DateOfDraw(int index) {
  // There is no draw before the first; a negative index is clamped like every date selection.
  if (index < 0) index = 0;
  const int slot = index + SkipOffset(index);
  const SlotDay slotDay = SlotDays[slot % 3];
  int days = (slot / 3) * 7 + 28 + slotDay.extraDays;
  int month = 10;
  int year = 1994;
  while (days > 2922) {
    days -= 2922;
    year += 8;
  }
  while (days > 1461) {
    days -= 1461;
    year += 4;
  }
  auto lengths = MonthLengths;
  do {
    lengths[2] = (year - 1984) % 4 == 0 ? 29 : 28;
    if (days > lengths[month]) {
      days -= lengths[month];
      ++month;
    }
    if (month > 12) {
      month = 1;
      ++year;
      lengths[2] = 28;
    }
  } while (days > lengths[month]);

  DrawDate date;
  date.weekdayIndex = slotDay.weekdayIndex;
  date.weekday = WeekdayNames[slotDay.weekdayIndex];
  date.day = days;
  date.month = month;
  date.year = year;
  return date;
}

std::string DateTextOf(const DrawDate& date) {
  return DateTextWithSeparator(date, " ");
}

std::string EndDateTextOf(const DrawDate& date) {
  return DateTextWithSeparator(date, "  ");
}

std::string PaddedText(const std::string& dateText) {
  std::string text = dateText;
  if (text.size() < 29) text.append(29 - text.size(), ' ');
  return text;
}

std::string CentredText(const std::string& dateText) {
  return CentredWithin(dateText, 50);
}

std::string ChartEndText(int index) {
  return PaddedText(DateTextOf(DateOfDraw(index))) + " (" + std::to_string(index + 1) +
         (index == 0 ? " Draw)" : " Draws)");
}

std::string WithDrawingName(std::string dateText, std::string_view drawingName) {
  if (!drawingName.empty()) {
    dateText += ", ";
    dateText += drawingName;
  }
  return dateText;
}

std::string ChartEndTextOf(const std::string& dateText, int count) {
  return PaddedText(dateText) + " (" + std::to_string(count) + (count == 1 ? " Draw)" : " Draws)");
}

MonthGrid MonthGridOf(const DrawDate& date) {
  MonthGrid grid;
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year == 2000;
  grid.monthLength = date.month == 2 ? (leap ? 29 : 28) : MonthLengths[date.month];

  // The weekday of the first of the month, counted as in Zeller's congruence
  // with January and February as months 13 and 14 of the year before, so that
  // a leap day ends the counted year: y + y / 4 moves the weekday by one for
  // each year and one more for each leap year, 259 * (m - 2) / 100 by the
  // months from March up to month m, and `centuries` takes back one leap day
  // for each century year after 2000, which has none (the calendar ends in
  // 2099). Integer arithmetic gives every truncated quotient exactly, with no
  // floating-point rounding to reason about.
  int m = date.month;
  int y = date.year;
  if (m < 3) {
    --y;
    m += 12;
  }
  const int centuries = y > 2000 ? (y - 2000) / 100 : 0;
  const int x = y + y / 4 + 259 * (m - 2) / 100 - centuries;
  grid.firstWeekday = x % 7 + 1;

  const std::string day = TwoCharacterDay(date.day);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int n = 7 * (r - 1) + c - grid.firstWeekday + 1;
      std::string& cell = grid.cells[r - 1][c - 1];
      cell = n >= 1 && n <= grid.monthLength ? TwoCharacterDay(n) : std::string(2, ' ');
      if (cell == day) {
        grid.highlightRow = r;
        grid.highlightColumn = c;
      }
    }
  }
  grid.title =
      CentredWithin(std::string(MonthName(date.month)) + "  " + std::to_string(date.year), 30);
  return grid;
}
