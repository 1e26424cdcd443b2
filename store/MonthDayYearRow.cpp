#include "store/MonthDayYearRow.h"

#include <algorithm>

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How many numbers a row of month, day, year and the numbers gives after the date: the
// game's, or with its bonus numbers after them.
bool IsRowOfNumbers(const RowRules& rules, std::size_t count) {
  const auto k = static_cast<std::size_t>(rules.numbers);
  return count == k || count == k + static_cast<std::size_t>(rules.bonusNumbers);
}

// Where month, day and year begin: after an optional text field (a game name).
std::size_t MonthDayYearStart(const std::vector<std::string>& fields, const RowRules& rules) {
  return !fields.empty() && !AllDigits(fields[0]) && fields.size() > 4 &&
                 IsRowOfNumbers(rules, fields.size() - 4)
             ? 1
             : 0;
}

}  // namespace

bool IsMonthDayYear(const std::vector<std::string>& all, const RowRules& rules) {
  const std::vector<std::string> fields = WithoutTrailingEmpty(all);
  const std::size_t from = !fields.empty() && !AllDigits(fields[0]) ? 1 : 0;
  return fields.size() >= from + 3 && IsRowOfNumbers(rules, fields.size() - from - 3) &&
         std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(from), fields.end(), AllDigits);
}

RowRead ReadMonthDayYear(std::vector<std::string> fields, const RowRules& rules) {
  RowRead row;
  fields = WithoutTrailingEmpty(std::move(fields));
  const std::size_t from = MonthDayYearStart(fields, rules);
  if (fields.size() < from + 3 || !IsRowOfNumbers(rules, fields.size() - from - 3)) {
    row.problem =
        std::to_string(fields.size() - from) + " fields, expected " +
        (rules.defaultWords ? std::string("eight numbers: month, day, year and the five numbers")
                            : "month, day, year and " + ExpectedNumbers(rules, false) + " numbers");
    return row;
  }
  int values[3] = {};
  for (int k = 0; k < 3; ++k) {
    const std::string& field = fields[from + static_cast<std::size_t>(k)];
    if (!AllDigits(field)) {
      row.problem =
          "the field " + QuotedText(field) + " is no whole number, expected month, day and year";
      return row;
    }
    values[k] = std::stoi(field);
  }
  const std::string& year = fields[from + 2];
  if (year.size() != 2 && year.size() != 4) {
    row.problem = "the year " + QuotedText(year) + " has neither two nor four digits";
    return row;
  }
  row.date = CivilDate{year.size() == 4 ? values[2] : (values[2] >= 94 ? 1900 : 2000) + values[2],
                       values[0], values[1]};
  row.dateText = fields[from] + "/" + fields[from + 1] + "/" + year;
  const std::vector<std::string_view> texts(fields.begin() + static_cast<std::ptrdiff_t>(from) + 3,
                                            fields.end());
  row.SetNumbers(ReadDrawNumbers(rules, texts));
  if (row.problem.empty() && !IsRealDate(*row.date))
    row.problem = "month " + fields[from] + ", day " + fields[from + 1] + " of " + year +
                  " is no day of the calendar";
  return row;
}
