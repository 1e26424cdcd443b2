#include "history/DrawDayLookup.h"

#include "history/DrawCalendar.h"

namespace {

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

DrawDay LookUpDrawDay(const CivilDate& date, int lastIndex) {
  const long days = DaysFromCivil(date) - DaysFromCivil(FirstDrawDay);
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
