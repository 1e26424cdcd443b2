#include "history/DrawCalendar.h"

#include "history/CivilDate.h"

namespace {

constexpr std::array<std::string_view, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 13> MonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// Days added to the Friday of the week, by DateSlot mod 3: Friday, Monday, Wednesday.
constexpr std::array<int, 3> SlotDays{0, 3, 5};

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
  const long days = (slot / 3) * 7L + SlotDays[static_cast<std::size_t>(slot % 3)];
  const CivilDate civil = CivilFromDays(DaysFromCivil(FirstDrawDay) + days);
  DrawDate date;
  date.weekdayIndex = WeekdayOf(civil);
  date.weekday = WeekdayNames[static_cast<std::size_t>(date.weekdayIndex)];
  date.day = civil.day;
  date.month = civil.month;
  date.year = civil.year;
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
  grid.monthLength = DaysInMonth(date.year, date.month);
  grid.firstWeekday = WeekdayOf({date.year, date.month, 1}) + 1;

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
