#include "store/ResultsDate.h"

#include <array>
#include <cctype>
#include <vector>

#include "history/DrawCalendar.h"
#include "store/QuotedText.h"

namespace {

constexpr std::array<std::string_view, 13> Months{
    "",     "january", "february",  "march",   "april",    "may",     "june",
    "july", "august",  "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> Weekdays{"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A full name or its first three letters ("Sept" too for September); the index or -1.
template <std::size_t N>
int FindName(const std::array<std::string_view, N>& names, std::string_view word) {
  const std::string lower = Lower(word);
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view name = names[i];
    if (name.empty()) continue;
    if (lower == name || (lower.size() == 3 && name.starts_with(lower)) ||
        (lower == "sept" && i == 9))
      return static_cast<int>(i);
  }
  return -1;
}

// Reads a date text from left to right; every step fails without moving.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  bool Char(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Blanks() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    return at_ > start;
  }
  // min..max digits; their count in `count`.
  bool Digits(std::size_t min, std::size_t max, int& value, std::size_t* count = nullptr) {
    std::size_t end = at_;
    while (end < text_.size() && end - at_ < max + 1 &&
           std::isdigit(static_cast<unsigned char>(text_[end])))
      ++end;
    const std::size_t n = end - at_;
    if (n < min || n > max) return false;
    value = 0;
    for (std::size_t i = at_; i < end; ++i) value = value * 10 + (text_[i] - '0');
    at_ = end;
    if (count != nullptr) *count = n;
    return true;
  }
  bool Word(std::string_view& word) {
    std::size_t end = at_;
    while (end < text_.size() && std::isalpha(static_cast<unsigned char>(text_[end]))) ++end;
    if (end == at_) return false;
    word = text_.substr(at_, end - at_);
    at_ = end;
    return true;
  }
  std::string_view Rest() const { return text_.substr(at_); }
  bool Letters(std::string_view expected) {
    if (Lower(text_.substr(at_, expected.size())) != expected) return false;
    at_ += expected.size();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int WidenYear(int year, std::size_t digits) {
  if (digits == 4) return year;
  return year >= 94 ? 1900 + year : 2000 + year;
}

// A time of day: "12:40", "0:00:00.000", "12:00:00 AM"; minutes since midnight, or -1
// when the hours or minutes are out of their range.
bool TimeOfDay(Cursor& c, int& minutes) {
  int hours = 0, value = 0;
  if (!c.Digits(1, 2, hours) || !c.Char(':') || !c.Digits(2, 2, minutes)) return false;
  if (c.Char(':')) {
    if (!c.Digits(2, 2, value)) return false;
    if (c.Char('.') && !c.Digits(1, 9, value)) return false;
  }
  c.Blanks();
  const bool am = c.Letters("am") || c.Letters("a.m.");
  const bool pm = !am && (c.Letters("pm") || c.Letters("p.m."));
  if (((am || pm) && (hours < 1 || hours > 12)) || hours > 23 || minutes > 59)
    minutes = -1;
  else
    minutes += 60 * ((am || pm) ? hours % 12 + (pm ? 12 : 0) : hours);
  return true;
}

// A time of day after the date, which the calendar needs only to tell the drawings of a
// day apart: "T00:00:00.000", " 0:00", " 12:00:00 AM", with an optional zone.
bool TimeOfDayToEnd(Cursor& c, int& minutes) {
  if (c.AtEnd()) return true;
  if (!c.Char('T') && !c.Blanks()) return false;
  int value = 0;
  if (!TimeOfDay(c, minutes)) return false;
  if (c.Char('Z')) return c.AtEnd();
  if (c.Char('+') || c.Char('-')) {
    if (!c.Digits(2, 2, value)) return false;
    c.Char(':');
    c.Digits(2, 2, value);
  }
  return c.AtEnd();
}

// `slashed` tells a month-first M/D/Y date, which a day-first file gets wrong.
std::optional<CivilDate> Numeric(std::string_view text, int& minutes, bool& slashed) {
  int a = 0, b = 0, y = 0;
  std::size_t digits = 0;
  {
    Cursor c(text);  // YYYY-MM-DD, YYYY/MM/DD
    if (c.Digits(4, 4, y)) {
      const bool dash = c.Char('-');
      if ((dash || c.Char('/')) && c.Digits(1, 2, a) && c.Char(dash ? '-' : '/') &&
          c.Digits(1, 2, b) && TimeOfDayToEnd(c, minutes))
        return CivilDate{y, a, b};
      return std::nullopt;
    }
  }
  {
    Cursor c(text);  // M/D/YYYY, M/D/YY
    if (c.Digits(1, 2, a) && c.Char('/') && c.Digits(1, 2, b) && c.Char('/') &&
        c.Digits(2, 4, y, &digits) && digits != 3 && TimeOfDayToEnd(c, minutes)) {
      slashed = true;
      return CivilDate{WidenYear(y, digits), a, b};
    }
  }
  {
    Cursor c(text);  // DD-Mon-YYYY
    std::string_view month;
    if (c.Digits(1, 2, b) && c.Char('-') && c.Word(month) && c.Char('-') &&
        c.Digits(2, 4, y, &digits) && digits != 3 && c.AtEnd()) {
      const int m = FindName(Months, month);
      if (m > 0) return CivilDate{WidenYear(y, digits), m, b};
    }
  }
  return std::nullopt;
}

// "[Weekday[.][,]] Month[.] D[,] YYYY"; the weekday index or -1.
std::optional<CivilDate> Spelled(std::string_view text, int& weekday) {
  Cursor c(text);
  std::string_view word;
  if (!c.Word(word)) return std::nullopt;
  weekday = FindName(Weekdays, word);
  int month = FindName(Months, word);
  if (weekday >= 0 && month < 0) {
    c.Char('.');
    c.Char(',');
    c.Blanks();
    if (!c.Word(word)) return std::nullopt;
    month = FindName(Months, word);
  }
  if (month <= 0) return std::nullopt;
  c.Char('.');
  c.Blanks();
  int day = 0, year = 0;
  if (!c.Digits(1, 2, day)) return std::nullopt;
  c.Char(',');
  c.Blanks();
  if (!c.Digits(4, 4, year) || !c.AtEnd()) return std::nullopt;
  return CivilDate{year, month, day};
}

// "Fri 2/21/97", "Fri, 1997-02-21": a weekday before a date of digits.
std::optional<CivilDate> WeekdayNumeric(std::string_view text, int& weekday, int& minutes,
                                        bool& slashed) {
  Cursor c(text);
  std::string_view word;
  if (!c.Word(word) || (weekday = FindName(Weekdays, word)) < 0) return std::nullopt;
  c.Char('.');
  c.Char(',');
  if (!c.Blanks()) return std::nullopt;
  return Numeric(c.Rest(), minutes, slashed);
}

std::string Spelled(const CivilDate& date) {
  return std::string(MonthName(date.month)) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

}  // namespace

DateRead ReadDateText(std::string_view text) {
  text = TrimmedBlanks(text);
  int weekday = -1;
  int minutes = -1;
  bool slashed = false;
  std::optional<CivilDate> date = Numeric(text, minutes, slashed);
  if (!date) date = Spelled(text, weekday);
  if (!date) date = WeekdayNumeric(text, weekday, minutes, slashed);
  if (!date) return {};
  if (!IsRealDate(*date)) {
    std::string problem = "the date \"" + std::string(text) + "\" is no day of the calendar";
    if (slashed && date->month > 12 && IsRealDate(CivilDate{date->year, date->day, date->month}))
      problem += ": slashed dates are read month first (MM/DD/YYYY) and there is no month " +
                 std::to_string(date->month) + "; is the file written day first?";
    return {std::nullopt, problem};
  }
  if (weekday >= 0 && WeekdayOf(*date) != weekday)
    return {std::nullopt, "the date \"" + std::string(text) + "\" names a " +
                              std::string(WeekdayName(weekday)) + ", but " + Spelled(*date) +
                              " is a " + std::string(WeekdayName(WeekdayOf(*date)))};
  return {date, {}, minutes};
}

std::optional<int> ReadTimeOfDay(std::string_view text) {
  text = TrimmedBlanks(text);
  Cursor c(text);
  int minutes = -1;
  if (!TimeOfDay(c, minutes) || !c.AtEnd() || minutes < 0) return std::nullopt;
  return minutes;
}

std::string IsoText(const CivilDate& date) {
  std::string text = "0000-00-00";
  int year = date.year;
  for (int k = 3; k >= 0; --k, year /= 10) text[k] = static_cast<char>('0' + year % 10);
  text[5] = static_cast<char>('0' + date.month / 10);
  text[6] = static_cast<char>('0' + date.month % 10);
  text[8] = static_cast<char>('0' + date.day / 10);
  text[9] = static_cast<char>('0' + date.day % 10);
  return text;
}

std::string IsoDateOfDraw(int index) {
  const DrawDate date = DateOfDraw(index);
  return IsoText(CivilDate{date.year, date.month, date.day});
}

// "Monday, Wednesday and Friday".
std::string WeekdaysText(std::uint8_t days) {
  std::vector<std::string_view> names;
  for (int w = 0; w < 7; ++w)
    if ((days >> w) & 1) names.push_back(WeekdayName(w));
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += std::string(i == 0                  ? ""
                        : i + 1 == names.size() ? " and "
                                                : ", ") +
            std::string(names[i]);
  return text;
}
