#include "history/CivilDate.h"

#include <chrono>

namespace {
std::chrono::year_month_day ToChrono(const CivilDate& date) {
  using namespace std::chrono;
  return year{date.year} / month{static_cast<unsigned>(date.month)} /
         day{static_cast<unsigned>(date.day)};
}
}  // namespace

long DaysFromCivil(const CivilDate& date) {
  return std::chrono::sys_days{ToChrono(date)}.time_since_epoch().count();
}

CivilDate CivilFromDays(long days) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool IsRealDate(const CivilDate& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
         ToChrono(date).ok();
}

int DaysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int WeekdayOf(const CivilDate& date) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ToChrono(date)}}.c_encoding());
}
