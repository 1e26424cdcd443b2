#include "store/ResultsLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "store/MonthDayYearRow.h"
#include "store/ResultsDate.h"

namespace {

using Kind = ColumnRole::Kind;
using Layout = ResultsLayout;

std::string Joined(const std::vector<std::string>& tokens, std::size_t from, std::size_t count) {
  std::string text;
  for (std::size_t i = from; i < from + count; ++i) text += (i > from ? " " : "") + tokens[i];
  return text;
}

// The date of a row (or its drawing of the day), without the colon typed notes put after it
// ("2/21/97:").
std::string DateText(const std::vector<std::string>& tokens, std::size_t from, std::size_t count) {
  std::string text = Joined(tokens, from, count);
  if (text.ends_with(':')) text.pop_back();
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
    if (LooksLikeDate(DateText(tokens, from, count))) return count;
  return 0;
}

// A dash or a colon standing between the date and the numbers ("2/28/97 - 5 10 18 19 29").
bool IsDateMark(std::string_view field) {
  return field == "-" || field == ":" || field == "\xE2\x80\x93";
}

// The columns of a header row, or nothing when the row names no date and numbers.
std::optional<std::vector<ColumnRole>> HeaderRoles(const std::vector<std::string>& fields,
                                                   const RowRules& rules) {
  std::vector<ColumnRole> roles;
  std::array<bool, 7> kinds{};
  std::array<bool, MaxDrawn + 1> numbers{};
  std::array<bool, MaxBonus + 1> bonus{};
  for (const std::string& field : fields) {
    ColumnRole role = RoleOfColumn(field);
    if (!IsRead(rules, role)) role = {};
    const auto kind = static_cast<std::size_t>(role.kind);
    // Only the first column of each role is read.
    const bool taken = role.kind == Kind::Number ? numbers[static_cast<std::size_t>(role.number)]
                       : role.kind == Kind::Bonus
                           ? role.number > 0 && bonus[static_cast<std::size_t>(role.number)]
                           : kinds[kind];
    if (taken) role = {};
    kinds[static_cast<std::size_t>(role.kind)] = true;
    if (role.kind == Kind::Number) numbers[static_cast<std::size_t>(role.number)] = true;
    if (role.kind == Kind::Bonus) bonus[static_cast<std::size_t>(role.number)] = true;
    roles.push_back(role);
  }
  const bool each = std::all_of(numbers.begin() + 1, numbers.begin() + 1 + rules.numbers,
                                [](bool b) { return b; });
  const bool all = kinds[static_cast<std::size_t>(Kind::AllNumbers)];
  if (!kinds[static_cast<std::size_t>(Kind::Date)] || (!each && !all)) return std::nullopt;
  for (ColumnRole& role : roles)
    if (role.kind == (each ? Kind::AllNumbers : Kind::Number)) role = {};
  return roles;
}

RowRead ReadFieldsByHeader(const Layout& layout, std::vector<std::string>& fields,
                           const RowRules& rules) {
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
  std::vector<Cell> cells;
  cells.reserve(columns);
  for (std::size_t c = 0; c < columns; ++c)
    if (layout.columns[c].kind != Kind::Other) cells.push_back({layout.columns[c], fields[c]});
  return RowOfCells(cells, rules);
}

bool HoldsAllNumbers(std::string_view token, const RowRules& rules, bool bonusColumn) {
  const std::vector<std::string_view> parts = SplitNumbers(token);
  const auto k = static_cast<std::size_t>(rules.numbers);
  if (parts.size() != k + (bonusColumn ? 0 : static_cast<std::size_t>(rules.bonusNumbers)))
    return false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> value = ReadNumber(parts[i]);
    if (!value || *value < 1 || *value > (i < k || rules.bonusOf == 0 ? rules.of : rules.bonusOf))
      return false;
  }
  return true;
}

bool IsNoon(std::string_view token) {
  std::string lower;
  for (char c : token) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "am" || lower == "pm" || lower == "a.m." || lower == "p.m.";
}

// Aligned columns: a date may take several blank-separated words and the numbers
// in one column may be several words, so the columns are walked in the header's order.
RowRead ReadTokensByHeader(const Layout& layout, const std::vector<std::string>& tokens,
                           const RowRules& rules) {
  RowRead row;
  std::vector<Cell> cells;
  cells.reserve(layout.columns.size() + MaxDrawn);
  // The texts of columns of several words, which the cells point into.
  std::vector<std::string> joined;
  joined.reserve(layout.columns.size());
  auto words = [&](std::size_t from, std::size_t count) -> std::string_view {
    return joined.emplace_back(Joined(tokens, from, count));
  };
  const bool bonusColumn = std::any_of(layout.columns.begin(), layout.columns.end(),
                                       [](const ColumnRole& r) { return r.kind == Kind::Bonus; });
  std::size_t t = 0;
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    const ColumnRole& role = layout.columns[c];
    if (role.kind != Kind::Other && t >= tokens.size()) {
      row.problem = std::to_string(tokens.size()) +
                    " fields, fewer than the columns of the header row on line " +
                    std::to_string(layout.headerLine);
      return row;
    }
    const std::size_t left = tokens.size() - t;
    switch (role.kind) {
      case Kind::Other:
        ++t;
        break;
      case Kind::Date: {
        const std::size_t count = DateTokens(tokens, t);
        cells.push_back({role, count ? words(t, count) : tokens[t]});
        t += std::max<std::size_t>(count, 1);
        break;
      }
      case Kind::AllNumbers: {
        const auto k = static_cast<std::size_t>(rules.numbers);
        const std::size_t later = layout.columns.size() - c - 1;
        const std::size_t withBonus = k + static_cast<std::size_t>(rules.bonusNumbers);
        if (HoldsAllNumbers(tokens[t], rules, bonusColumn) || left < k) {
          cells.push_back({role, tokens[t++]});
          break;
        }
        const std::size_t count = !bonusColumn && left >= withBonus + later ? withBonus : k;
        for (std::size_t n = 1; n <= count; ++n)
          cells.push_back({{Kind::Number, static_cast<int>(n)}, tokens[t++]});
        break;
      }
      case Kind::GameName: {
        std::size_t count = std::min<std::size_t>(left, 4);
        while (count > 0 && !NamesTheGame(rules, Joined(tokens, t, count))) --count;
        // Another game's row is skipped whole, however its name divides into words.
        if (count == 0) {
          row.game = tokens[t];
          return row;
        }
        cells.push_back({role, words(t, count)});
        t += count;
        break;
      }
      case Kind::DrawingOfDay: {
        const std::size_t count = left > 1 && IsNoon(tokens[t + 1]) ? 2 : 1;
        cells.push_back({role, words(t, count)});
        t += count;
        break;
      }
      case Kind::Number:
      case Kind::Bonus:
        cells.push_back({role, tokens[t++]});
        break;
    }
  }
  return RowOfCells(cells, rules);
}

// A field after the date that names the drawing of the day rather than numbers.
bool IsDrawingField(std::string_view field) {
  return std::any_of(field.begin(), field.end(), [](char c) {
    return c == ':' || std::isalpha(static_cast<unsigned char>(c));
  });
}

RowRead ReadDateFirst(const Layout& layout, std::vector<std::string> fields,
                      const RowRules& rules) {
  RowRead row;
  const bool blanks = layout.separator == Separator::Blanks;
  fields = WithoutTrailingEmpty(std::move(fields));
  if (fields.empty()) return row;
  std::size_t from = std::max<std::size_t>(blanks ? DateTokens(fields, 0) : 1, 1);
  row.dateText = DateText(fields, 0, from);
  if (from < fields.size() && IsDateMark(fields[from])) ++from;
  if (rules.severalDrawings && from < fields.size() && IsDrawingField(fields[from])) {
    const std::size_t words =
        blanks && from + 1 < fields.size() && IsNoon(fields[from + 1]) ? 2 : 1;
    row.drawing = DateText(fields, from, words);
    from += words;
    if (from < fields.size() && IsDateMark(fields[from])) ++from;
  }
  const std::size_t rest = fields.size() - from;
  const std::size_t withBonus = static_cast<std::size_t>(rules.numbers + rules.bonusNumbers);
  if (rest == 1) {
    row.SetNumbers(ReadAllNumbers(rules, fields[from]));
  } else if (rest == withBonus) {
    const std::vector<std::string_view> texts(fields.begin() + static_cast<std::ptrdiff_t>(from),
                                              fields.end());
    row.SetNumbers(ReadDrawNumbers(rules, texts));
  } else {
    row.problem =
        std::to_string(rest) + (rest == 1 ? " field" : " fields") + " after the date, expected " +
        (rules.defaultWords ? std::string("the five numbers")
                            : ExpectedNumbers(rules, false) +
                                  (rest > withBonus ? ": is this a file of another game?" : ""));
  }
  return row;
}

}  // namespace

RowRead RowOfCells(const std::vector<Cell>& cells, const RowRules& rules) {
  RowRead row;
  bool dated = false, all = false, bonusColumn = false;
  std::array<std::string_view, MaxDrawn> numbers{};
  std::size_t numbered = 0;  // how many number columns, to the highest
  std::string_view allText;
  std::vector<const Cell*> bonusCells;
  for (const Cell& cell : cells) {
    const ColumnRole& role = cell.role;
    switch (role.kind) {
      case Kind::Date:
        if (!dated) row.dateText = cell.text;
        dated = true;
        break;
      case Kind::Number: {
        const auto at = static_cast<std::size_t>(role.number - 1);
        numbered = std::max(numbered, at + 1);
        numbers[at] = cell.text;
        break;
      }
      case Kind::AllNumbers:
        if (!all) allText = cell.text;
        all = true;
        break;
      case Kind::Bonus:
        bonusColumn = true;
        bonusCells.push_back(&cell);
        break;
      case Kind::DrawingOfDay:
        if (!row.drawing) row.drawing = cell.text;
        break;
      case Kind::GameName:
        if (!row.game) row.game = cell.text;
        break;
      case Kind::Other:
        break;
    }
  }
  // "Star 1" and "Star 2" in their order, an unnumbered bonus column after them.
  std::stable_sort(bonusCells.begin(), bonusCells.end(), [](const Cell* a, const Cell* b) {
    return (a->role.number == 0 ? MaxBonus + 1 : a->role.number) <
           (b->role.number == 0 ? MaxBonus + 1 : b->role.number);
  });
  std::vector<std::string_view> bonus;
  for (const Cell* cell : bonusCells)
    for (std::string_view part : SplitNumbers(cell->text)) bonus.push_back(part);
  row.SetNumbers(numbered == 0 ? ReadAllNumbers(rules, allText, bonus, bonusColumn)
                               : ReadDrawNumbers(rules, std::span(numbers.data(), numbered), bonus,
                                                 bonusColumn));
  return row;
}

RowRead ReadRow(const Layout& layout, std::string_view text, const RowRules& rules) {
  RowRead row;
  const bool blanks = layout.separator == Separator::Blanks;
  SplitLine split = SplitFields(text, layout.separator);
  if (!split.problem.empty()) {
    row.problem = split.problem;
    return row;
  }
  switch (layout.shape) {
    case Layout::Shape::Header:
      return blanks ? ReadTokensByHeader(layout, split.fields, rules)
                    : ReadFieldsByHeader(layout, split.fields, rules);
    case Layout::Shape::DateFirst:
      return ReadDateFirst(layout, std::move(split.fields), rules);
    case Layout::Shape::MonthDayYear:
      return ReadMonthDayYear(std::move(split.fields), rules);
  }
  return row;
}

std::optional<Layout> HeaderLayout(std::string_view text, const RowRules& rules) {
  for (Separator separator : SeparatorsToTry) {
    for (bool wide : {true, false}) {
      if (!wide && separator != Separator::Blanks) continue;
      const SplitLine split = SplitFields(text, separator, wide);
      if (!split.problem.empty() || split.fields.size() < 2) continue;
      if (std::optional<std::vector<ColumnRole>> roles = HeaderRoles(split.fields, rules))
        return Layout{Layout::Shape::Header, separator, std::move(*roles), 0, 0};
    }
  }
  return std::nullopt;
}

std::optional<Layout> RowLayout(std::string_view text, const RowRules& rules) {
  for (Separator separator : SeparatorsToTry) {
    const SplitLine split = SplitFields(text, separator);
    if (!split.problem.empty() || split.fields.empty()) continue;
    const bool dated = separator == Separator::Blanks ? DateTokens(split.fields, 0) > 0
                                                      : LooksLikeDate(DateText(split.fields, 0, 1));
    if (dated) return Layout{Layout::Shape::DateFirst, separator, {}, 0, 0};
    if (IsMonthDayYear(split.fields, rules))
      return Layout{Layout::Shape::MonthDayYear, separator, {}, 0, 0};
  }
  return std::nullopt;
}

std::string UnreadableLine(std::string_view text, const RowRules& rules) {
  SplitLine widest;
  for (Separator separator : SeparatorsToTry) {
    SplitLine split = SplitFields(text, separator, separator == Separator::Blanks);
    if (split.problem.empty() && split.fields.size() > widest.fields.size())
      widest = std::move(split);
  }
  std::string found;
  for (const std::string& field : widest.fields)
    found += (found.empty() ? "" : ", ") + QuotedText(field);
  const std::string k = std::to_string(rules.numbers);
  const std::string count = rules.defaultWords ? "five" : k;
  std::string more;
  if (rules.bonusNumbers > 0)
    more += ", the bonus number" + std::string(rules.bonusNumbers > 1 ? "s" : "") +
            " in a column of " + (rules.bonusNumbers > 1 ? "their" : "its") +
            " own (bonus, powerball, mega ball, star 1, lucky star, bonus ball) or after the " +
            "numbers";
  if (rules.severalDrawings)
    more += ", a column naming the drawing of the day (draw time, drawing, session, draw)";
  return "cannot tell which columns hold the date and the numbers: the first line it could not "
         "read is " +
         QuotedText(text) + ", with the columns " + found +
         "; expected a header row with a date column (date, draw date, drawing date) and " + count +
         " number columns (n1..n" + k + ", number 1.." + k + ", ball 1.." + k + ", num1..num" + k +
         ", no1..no" + k + ", winning number 1.." + k + ") or one column holding all " + count +
         " (winning numbers, numbers, results)" + more + ", or rows that begin with a date";
}
