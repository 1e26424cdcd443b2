#include "history/DrawDayLookup.h"

#include <chrono>

#include "history/DrawCalendar.h"

namespace {

constexpr CivilDate FirstDrawing{1994, 10, 28};

// Days after the Friday of each week that are drawing days, and their place in the week's slots.
int SlotInWeek(long daysAfterFriday) {
  switch (daysAfterFriday) {
    case 0:
      return 0;
    case 3:
      return 1;
    case 5:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

long DaysFromCivil(const CivilDate& date) {
  using namespace std::chrono;
  const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                           day{static_cast<unsigned>(date.day)}};
  return sys_days{ymd}.time_since_epoch().count();
}

CivilDate CivilFromDays(long days) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool IsRealDate(const CivilDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  const int length = date.month == 2 && leap ? 29 : Lengths[date.month - 1];
  return date.day <= length;
}

int WeekdayOf(const CivilDate& date) {
  const long days = DaysFromCivil(date);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DrawDay LookUpDrawDay(const CivilDate& date, int lastIndex) {
  const long days = DaysFromCivil(date) - DaysFromCivil(FirstDrawing);
  if (days < 0) return {DrawDay::Kind::BeforeFirst, 0};
  const int inWeek = SlotInWeek(days % 7);
  if (inWeek < 0) return {DrawDay::Kind::NotADrawingDay, 0};
  const long slot = (days / 7) * 3 + inWeek;
  // Skipped slot k (1-based) lies right after the draw of threshold k, which has offset k - 1.
  long skippedBefore = 0;
  for (std::size_t k = 0; k < DrawSkipTable.size(); ++k) {
    const long skipped = DrawSkipTable[k] + static_cast<long>(k) + 1;
    if (skipped == slot) return {DrawDay::Kind::ChristmasSkipped, DrawSkipTable[k] + 1};
    if (skipped < slot) ++skippedBefore;
  }
  const long index = slot - skippedBefore;
  if (index > lastIndex) return {DrawDay::Kind::AfterLast, lastIndex};
  return {DrawDay::Kind::Drawing, static_cast<int>(index)};
}
