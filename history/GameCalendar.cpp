#include "history/GameCalendar.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace {

constexpr CivilDate CalendarEnd{2099, 12, 31};
constexpr int DrawingSlots = 8;

}  // namespace

GameCalendar::GameCalendar(Game game) : game_(std::move(game)) {
  if (game_.periods.empty() || !IsRealDate(game_.first)) return;
  const long first = DaysFromCivil(game_.first);
  const long last = DaysFromCivil(CalendarEnd);
  // Day by day, the date, weekday and period are stepped along rather than
  // worked out afresh: the whole calendar is made whenever a game is opened.
  std::size_t perWeek = 0;
  for (const SchedulePeriod& rules : game_.periods)
    perWeek = std::max(perWeek,
                       static_cast<std::size_t>(std::popcount(rules.days)) * rules.drawings.size());
  drawings_.reserve(static_cast<std::size_t>(last - first) / 7 * perWeek + perWeek);
  CivilDate date = game_.first;
  int weekday = WeekdayOf(date);
  std::size_t period = 0;
  for (long day = first; day <= last; ++day) {
    while (period + 1 < game_.periods.size() &&
           DaysFromCivil(game_.periods[period + 1].from) <= day)
      ++period;
    const SchedulePeriod& rules = game_.periods[period];
    if (((rules.days >> weekday) & 1) != 0 && !IsSkipped(date)) {
      const int count = static_cast<int>(rules.drawings.size());
      for (int d = day == first ? game_.firstDrawing : 0; d < count; ++d)
        drawings_.push_back(static_cast<std::int32_t>(day * DrawingSlots + d));
    }
    weekday = (weekday + 1) % 7;
    if (++date.day > 28 && !IsRealDate(date)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
}

const SchedulePeriod& GameCalendar::PeriodAt(long days) const {
  const SchedulePeriod* found = &game_.periods.front();
  for (const SchedulePeriod& period : game_.periods)
    if (DaysFromCivil(period.from) <= days) found = &period;
  return *found;
}

bool GameCalendar::IsSkipped(const CivilDate& date) const {
  const SkippedDays& skipped = game_.skipped;
  if (skipped.christmas && date.month == 12 && date.day == 25 &&
      (skipped.christmasUntil == 0 || date.year <= skipped.christmasUntil))
    return true;
  if (skipped.newYear && date.month == 1 && date.day == 1) return true;
  return std::find(skipped.dates.begin(), skipped.dates.end(), date) != skipped.dates.end();
}

CivilDate GameCalendar::DateOf(int index) const {
  if (drawings_.empty()) return game_.first;
  index = std::clamp(index, 0, Count() - 1);
  return CivilFromDays(drawings_[index] / DrawingSlots);
}

int GameCalendar::DrawingOfDay(int index) const {
  if (index < 0 || index >= Count()) return 0;
  return drawings_[index] % DrawingSlots;
}

int GameCalendar::DrawingsThatDay(int index) const {
  if (drawings_.empty()) return 1;
  index = std::clamp(index, 0, Count() - 1);
  return static_cast<int>(PeriodAt(drawings_[index] / DrawingSlots).drawings.size());
}

const std::string& GameCalendar::DrawingName(int index) const {
  static const std::string none;
  if (drawings_.empty()) return none;
  index = std::clamp(index, 0, Count() - 1);
  const SchedulePeriod& period = PeriodAt(drawings_[index] / DrawingSlots);
  if (period.drawings.size() < 2) return none;
  return period.drawings[static_cast<std::size_t>(DrawingOfDay(index))];
}

DrawDate GameCalendar::DateOfDraw(int index) const {
  const CivilDate civil = DateOf(index);
  DrawDate date;
  date.weekdayIndex = WeekdayOf(civil);
  date.weekday = WeekdayName(date.weekdayIndex);
  date.day = civil.day;
  date.month = civil.month;
  date.year = civil.year;
  date.drawing = DrawingOfDay(index);
  return date;
}

DrawDay GameCalendar::LookUp(const CivilDate& date, int drawing, int lastIndex) const {
  const long day = DaysFromCivil(date);
  if (drawings_.empty() || day < DaysFromCivil(game_.first) ||
      (day == DaysFromCivil(game_.first) && drawing < game_.firstDrawing))
    return {DrawDay::Kind::BeforeFirst, 0};
  const SchedulePeriod& period = PeriodAt(day);
  if (((period.days >> WeekdayOf(date)) & 1) == 0 || day > DaysFromCivil(CalendarEnd))
    return {
        day > DaysFromCivil(CalendarEnd) ? DrawDay::Kind::AfterLast : DrawDay::Kind::NotADrawingDay,
        lastIndex};
  const int at = FirstOnOrAfter(date);
  if (IsSkipped(date))
    return {date.month == 12 && date.day == 25 ? DrawDay::Kind::ChristmasSkipped
                                               : DrawDay::Kind::DaySkipped,
            at};
  const auto key = static_cast<std::int32_t>(day * DrawingSlots + drawing);
  const auto found = std::lower_bound(drawings_.begin(), drawings_.end(), key);
  if (found == drawings_.end() || *found != key) return {DrawDay::Kind::NotADrawingDay, at};
  const int index = static_cast<int>(found - drawings_.begin());
  if (index > lastIndex) return {DrawDay::Kind::AfterLast, lastIndex};
  return {DrawDay::Kind::Drawing, index};
}

int GameCalendar::FirstOnOrAfter(const CivilDate& date) const {
  const auto key = static_cast<std::int32_t>(DaysFromCivil(date) * DrawingSlots);
  return static_cast<int>(std::lower_bound(drawings_.begin(), drawings_.end(), key) -
                          drawings_.begin());
}

const std::vector<std::string>& GameCalendar::DrawingsOfPeriodAt(const CivilDate& date) const {
  return PeriodAt(DaysFromCivil(date)).drawings;
}

const std::shared_ptr<const GameCalendar>& LittleLottoCalendar() {
  static const std::shared_ptr<const GameCalendar> calendar =
      std::make_shared<const GameCalendar>(LittleLotto());
  return calendar;
}

std::shared_ptr<const GameCalendar> CalendarFor(const Game& game) {
  if (game == LittleLotto()) return LittleLottoCalendar();
  return std::make_shared<const GameCalendar>(game);
}

std::string IsoDate(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p)
    for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  const CivilDate date{parts[0], parts[1], parts[2]};
  if (date.year < 1 || !IsRealDate(date)) return std::nullopt;
  return date;
}
