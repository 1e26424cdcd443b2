#include "store/ResultsLayout.h"

#include <algorithm>
#include <array>

#include "store/ResultsDate.h"

namespace {

using Kind = ColumnRole::Kind;
using Layout = ResultsLayout;

std::string Joined(const std::vector<std::string>& tokens, std::size_t from, std::size_t count) {
  std::string text;
  for (std::size_t i = from; i < from + count; ++i) text += (i > from ? " " : "") + tokens[i];
  return text;
}

bool LooksLikeDate(std::string_view text) {
  const DateRead read = ReadDateText(text);
  return read.date || !read.problem.empty();
}

// How many tokens from `from` make the longest date, 0 for none.
std::size_t DateTokens(const std::vector<std::string>& tokens, std::size_t from) {
  for (std::size_t count = std::min<std::size_t>(4, tokens.size() - std::min(from, tokens.size()));
       count > 0; --count)
    if (LooksLikeDate(Joined(tokens, from, count))) return count;
  return 0;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 4 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> WithoutTrailingEmpty(std::vector<std::string> fields) {
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

// Month, day, year and the five numbers, after an optional text field (a game name).
bool IsEightNumbers(const std::vector<std::string>& all) {
  const std::vector<std::string> fields = WithoutTrailingEmpty(all);
  const std::size_t from = fields.size() == 9 && !AllDigits(fields[0]) ? 1 : 0;
  return fields.size() - from == 8 &&
         std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(from), fields.end(), AllDigits);
}

// The columns of a header row, or nothing when the row names no date and numbers.
std::optional<std::vector<ColumnRole>> HeaderRoles(const std::vector<std::string>& fields) {
  std::vector<ColumnRole> roles;
  bool date = false, all = false;
  std::array<bool, 6> numbers{};
  for (const std::string& field : fields) {
    ColumnRole role = RoleOfColumn(field);
    // Only the first column of each role is read.
    if ((role.kind == Kind::Date && date) || (role.kind == Kind::AllNumbers && all) ||
        (role.kind == Kind::Number && numbers[role.number]))
      role = {};
    if (role.kind == Kind::Date) date = true;
    if (role.kind == Kind::AllNumbers) all = true;
    if (role.kind == Kind::Number) numbers[role.number] = true;
    roles.push_back(role);
  }
  const bool five = std::all_of(numbers.begin() + 1, numbers.end(), [](bool b) { return b; });
  if (!date || (!five && !all)) return std::nullopt;
  if (five)
    for (ColumnRole& role : roles)
      if (role.kind == Kind::AllNumbers) role = {};
  if (!five)
    for (ColumnRole& role : roles)
      if (role.kind == Kind::Number) role = {};
  return roles;
}

void Numbers(const Layout& layout, RowRead& row, const std::vector<std::string_view>& numbers,
             std::string_view all) {
  const bool five = std::any_of(layout.columns.begin(), layout.columns.end(),
                                [](const ColumnRole& r) { return r.kind == Kind::Number; });
  NumbersRead read = five ? ReadFiveNumbers(numbers) : ReadAllNumbers(all);
  row.draw = read.draw;
  row.problem = read.problem;
}

RowRead ReadFieldsByHeader(const Layout& layout, std::vector<std::string>& fields) {
  RowRead row;
  const std::size_t columns = layout.columns.size();
  std::size_t last = 0;
  for (std::size_t c = 0; c < columns; ++c)
    if (layout.columns[c].kind != Kind::Other) last = c;
  if (fields.size() <= last) {
    row.problem = std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                  ", expected " + std::to_string(columns) + " as the header row on line " +
                  std::to_string(layout.headerLine) + " names";
    return row;
  }
  for (std::size_t c = columns; c < fields.size(); ++c)
    if (!fields[c].empty()) {
      row.problem = std::to_string(fields.size()) + " fields, but the header row on line " +
                    std::to_string(layout.headerLine) + " names " + std::to_string(columns);
      return row;
    }
  std::vector<std::string_view> numbers(5);
  std::string_view all;
  for (std::size_t c = 0; c < columns; ++c) {
    const ColumnRole& role = layout.columns[c];
    if (role.kind == Kind::Date) row.dateText = fields[c];
    if (role.kind == Kind::Number) numbers[static_cast<std::size_t>(role.number - 1)] = fields[c];
    if (role.kind == Kind::AllNumbers) all = fields[c];
  }
  Numbers(layout, row, numbers, all);
  return row;
}

// Aligned columns: a date may take several blank-separated words and five numbers
// in one column may be five words, so the columns are walked in the header's order.
RowRead ReadTokensByHeader(const Layout& layout, const std::vector<std::string>& tokens) {
  RowRead row;
  std::vector<std::string_view> numbers(5);
  std::string_view all;
  bool allTaken = false;
  std::size_t t = 0;
  for (const ColumnRole& role : layout.columns) {
    if (role.kind != Kind::Other && t >= tokens.size()) {
      row.problem = std::to_string(tokens.size()) +
                    " fields, fewer than the columns of the header row on line " +
                    std::to_string(layout.headerLine);
      return row;
    }
    switch (role.kind) {
      case Kind::Other:
        ++t;
        break;
      case Kind::Date: {
        const std::size_t count = DateTokens(tokens, t);
        row.dateText = count ? Joined(tokens, t, count) : tokens[t];
        t += std::max<std::size_t>(count, 1);
        break;
      }
      case Kind::Number:
        numbers[static_cast<std::size_t>(role.number - 1)] = tokens[t++];
        break;
      case Kind::AllNumbers:
        if (ReadAllNumbers(tokens[t]).problem.empty() || tokens.size() - t < 5) {
          all = tokens[t++];
        } else {
          allTaken = true;
          for (std::size_t k = 0; k < 5; ++k) numbers[k] = tokens[t++];
        }
        break;
    }
  }
  if (allTaken) {
    NumbersRead read = ReadFiveNumbers(numbers);
    row.draw = read.draw;
    row.problem = read.problem;
    return row;
  }
  Numbers(layout, row, numbers, all);
  return row;
}

}  // namespace

RowRead ReadRow(const Layout& layout, std::string_view text) {
  RowRead row;
  const bool blanks = layout.separator == Separator::Blanks;
  SplitLine split = SplitFields(text, layout.separator);
  if (!split.problem.empty()) {
    row.problem = split.problem;
    return row;
  }
  std::vector<std::string>& fields = split.fields;
  switch (layout.shape) {
    case Layout::Shape::Header:
      return blanks ? ReadTokensByHeader(layout, fields) : ReadFieldsByHeader(layout, fields);
    case Layout::Shape::DateFirst: {
      fields = WithoutTrailingEmpty(std::move(fields));
      if (fields.empty()) return row;
      const std::size_t from = std::max<std::size_t>(blanks ? DateTokens(fields, 0) : 1, 1);
      row.dateText = Joined(fields, 0, from);
      const std::size_t rest = fields.size() - from;
      if (rest == 1) {
        NumbersRead numbers = ReadAllNumbers(fields[from]);
        row.draw = numbers.draw;
        row.problem = numbers.problem;
      } else if (rest == 5) {
        std::vector<std::string_view> texts(fields.begin() + static_cast<std::ptrdiff_t>(from),
                                            fields.end());
        NumbersRead numbers = ReadFiveNumbers(texts);
        row.draw = numbers.draw;
        row.problem = numbers.problem;
      } else {
        row.problem = std::to_string(rest) + (rest == 1 ? " field" : " fields") +
                      " after the date, expected the five numbers";
      }
      return row;
    }
    case Layout::Shape::EightNumbers: {
      fields = WithoutTrailingEmpty(std::move(fields));
      const std::size_t from = fields.size() == 9 && !AllDigits(fields[0]) ? 1 : 0;
      if (fields.size() - from != 8) {
        row.problem = std::to_string(fields.size() - from) +
                      " fields, expected eight numbers: month, day, year and the five numbers";
        return row;
      }
      int values[3] = {};
      for (int k = 0; k < 3; ++k) {
        const std::string& field = fields[from + static_cast<std::size_t>(k)];
        if (!AllDigits(field)) {
          row.problem = "the field " + QuotedText(field) +
                        " is no whole number, expected month, day and year";
          return row;
        }
        values[k] = std::stoi(field);
      }
      const std::string& year = fields[from + 2];
      if (year.size() != 2 && year.size() != 4) {
        row.problem = "the year " + QuotedText(year) + " has neither two nor four digits";
        return row;
      }
      row.date =
          CivilDate{year.size() == 4 ? values[2] : (values[2] >= 94 ? 1900 : 2000) + values[2],
                    values[0], values[1]};
      row.dateText = fields[from] + "/" + fields[from + 1] + "/" + year;
      std::vector<std::string_view> texts(fields.begin() + static_cast<std::ptrdiff_t>(from) + 3,
                                          fields.end());
      NumbersRead numbers = ReadFiveNumbers(texts);
      row.draw = numbers.draw;
      row.problem = numbers.problem;
      if (row.problem.empty() && !IsRealDate(*row.date))
        row.problem = "month " + fields[from] + ", day " + fields[from + 1] + " of " + year +
                      " is no day of the calendar";
      return row;
    }
  }
  return row;
}

std::optional<Layout> HeaderLayout(std::string_view text) {
  for (Separator separator : SeparatorsToTry) {
    for (bool wide : {true, false}) {
      if (!wide && separator != Separator::Blanks) continue;
      const SplitLine split = SplitFields(text, separator, wide);
      if (!split.problem.empty() || split.fields.size() < 2) continue;
      if (std::optional<std::vector<ColumnRole>> roles = HeaderRoles(split.fields))
        return Layout{Layout::Shape::Header, separator, std::move(*roles), 0, 0};
    }
  }
  return std::nullopt;
}

std::optional<Layout> RowLayout(std::string_view text) {
  for (Separator separator : SeparatorsToTry) {
    const SplitLine split = SplitFields(text, separator);
    if (!split.problem.empty() || split.fields.empty()) continue;
    const bool dated = separator == Separator::Blanks ? DateTokens(split.fields, 0) > 0
                                                      : LooksLikeDate(split.fields[0]);
    if (dated) return Layout{Layout::Shape::DateFirst, separator, {}, 0, 0};
    if (IsEightNumbers(split.fields))
      return Layout{Layout::Shape::EightNumbers, separator, {}, 0, 0};
  }
  return std::nullopt;
}

std::string UnreadableLine(std::string_view text) {
  SplitLine widest;
  for (Separator separator : SeparatorsToTry) {
    SplitLine split = SplitFields(text, separator, separator == Separator::Blanks);
    if (split.problem.empty() && split.fields.size() > widest.fields.size())
      widest = std::move(split);
  }
  std::string found;
  for (const std::string& field : widest.fields)
    found += (found.empty() ? "" : ", ") + QuotedText(field);
  return "cannot tell which columns hold the date and the numbers: the first line it could not "
         "read is " +
         QuotedText(text) + ", with the columns " + found +
         "; expected a header row with a date column (date, draw date, drawing date) and five "
         "number columns (n1..n5, number 1..5, ball 1..5, num1..num5, no1..no5, winning number "
         "1..5) or one column holding all five (winning numbers, numbers, results), or rows "
         "that begin with a date";
}
