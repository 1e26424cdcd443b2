#include "store/ResultsReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "store/JsonRecords.h"
#include "store/ResultsDate.h"
#include "store/ResultsFields.h"

namespace {

using Kind = ColumnRole::Kind;

constexpr int LastIndex = MaximumDrawCount - 1;
// Lines before the header row or the first drawing that may be titles.
constexpr int TitleLinesSearched = 30;

std::string IsoOfDraw(int index) {
  const DrawDate date = DateOfDraw(index);
  return IsoText(CivilDate{date.year, date.month, date.day});
}

std::string NumbersOf(const Draw& draw) {
  std::string text;
  for (std::size_t k = 0; k < draw.numbers.size(); ++k)
    text += (k ? ", " : "") + std::to_string(draw.numbers[k]);
  return text;
}

struct Line {
  int number;
  std::string_view text;
};

// Lines end in LF, CRLF or CR.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  int number = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back({number++, text.substr(start, i - start)});
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back({number, text.substr(start)});
  return lines;
}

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

struct Layout {
  enum class Shape { Header, DateFirst, EightNumbers };
  Shape shape = Shape::DateFirst;
  Separator separator = Separator::Comma;
  std::vector<ColumnRole> columns;
  int headerLine = 0;
  std::size_t firstRow = 0;  // index into the lines
};

struct RowRead {
  std::string dateText;
  std::optional<CivilDate> date;  // for month, day, year rows
  Draw draw;
  std::string problem;
};

class ResultsParser {
 public:
  ResultsParser(std::string_view text, std::string_view sourceName)
      : text_(text), source_(sourceName) {}

  ResultsRead Parse() {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    if (const std::size_t nul = text_.find('\0'); nul != std::string_view::npos) {
      const int line = static_cast<int>(std::count(
                           text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) +
                       1;
      Problem(line, "a NUL byte, so this is no text file; expected results as text or JSON");
      return Finish();
    }
    const std::size_t first = text_.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text_[first] == '[') {
      ParseJson();
      return Finish();
    }
    if (first != std::string_view::npos && text_[first] == '{') {
      Problem(1, "a JSON object, expected a JSON array of objects, one for each drawing");
      return Finish();
    }
    lines_ = SplitLines(text_);
    if (std::optional<Layout> layout = FindLayout()) {
      layout_ = std::move(*layout);
      ParseRows();
    }
    return Finish();
  }

 private:
  void Problem(int line, const std::string& what) {
    problems_.emplace_back(line, std::string(source_) + ":" + std::to_string(line) + ": " + what);
  }

  std::optional<Layout> FindLayout() {
    int candidates = 0;
    const Line* firstCandidate = nullptr;
    for (std::size_t i = 0; i < lines_.size() && candidates < TitleLinesSearched; ++i) {
      const Line& line = lines_[i];
      if (IsIgnoredLine(line.text)) continue;
      ++candidates;
      if (firstCandidate == nullptr) firstCandidate = &line;
      if (std::optional<Layout> header = HeaderLayout(line.text)) {
        header->headerLine = line.number;
        header->firstRow = i + 1;
        return header;
      }
      if (std::optional<Layout> rows = RowLayout(line.text)) {
        rows->firstRow = i;
        return rows;
      }
    }
    if (firstCandidate == nullptr) {
      Problem(std::max<int>(1, static_cast<int>(lines_.size())),
              std::string(lines_.empty() ? "the file is empty"
                                         : "the file holds only comments and blank lines") +
                  ", expected the results of drawings");
      return std::nullopt;
    }
    Problem(firstCandidate->number, Unreadable(firstCandidate->text));
    return std::nullopt;
  }

  static std::optional<Layout> HeaderLayout(std::string_view text) {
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

  static std::optional<Layout> RowLayout(std::string_view text) {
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

  static std::string Unreadable(std::string_view text) {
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

  void ParseRows() {
    bool anyRow = false;
    for (std::size_t i = layout_.firstRow; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      if (IsIgnoredLine(line.text)) continue;
      anyRow = true;
      RowRead row = ReadRow(line.text);
      Keep(line.number, row);
    }
    if (!anyRow && layout_.shape == Layout::Shape::Header)
      Problem(layout_.headerLine, "the header row is there, but no drawing follows it");
  }

  RowRead ReadRow(std::string_view text) const {
    RowRead row;
    const bool blanks = layout_.separator == Separator::Blanks;
    SplitLine split = SplitFields(text, layout_.separator);
    if (!split.problem.empty()) {
      row.problem = split.problem;
      return row;
    }
    std::vector<std::string>& fields = split.fields;
    switch (layout_.shape) {
      case Layout::Shape::Header:
        return blanks ? ReadTokensByHeader(fields) : ReadFieldsByHeader(fields);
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

  RowRead ReadFieldsByHeader(std::vector<std::string>& fields) const {
    RowRead row;
    const std::size_t columns = layout_.columns.size();
    std::size_t last = 0;
    for (std::size_t c = 0; c < columns; ++c)
      if (layout_.columns[c].kind != Kind::Other) last = c;
    if (fields.size() <= last) {
      row.problem = std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                    ", expected " + std::to_string(columns) + " as the header row on line " +
                    std::to_string(layout_.headerLine) + " names";
      return row;
    }
    for (std::size_t c = columns; c < fields.size(); ++c)
      if (!fields[c].empty()) {
        row.problem = std::to_string(fields.size()) + " fields, but the header row on line " +
                      std::to_string(layout_.headerLine) + " names " + std::to_string(columns);
        return row;
      }
    std::vector<std::string_view> numbers(5);
    std::string_view all;
    for (std::size_t c = 0; c < columns; ++c) {
      const ColumnRole& role = layout_.columns[c];
      if (role.kind == Kind::Date) row.dateText = fields[c];
      if (role.kind == Kind::Number) numbers[static_cast<std::size_t>(role.number - 1)] = fields[c];
      if (role.kind == Kind::AllNumbers) all = fields[c];
    }
    Numbers(row, numbers, all);
    return row;
  }

  // Aligned columns: a date may take several blank-separated words and five numbers
  // in one column may be five words, so the columns are walked in the header's order.
  RowRead ReadTokensByHeader(const std::vector<std::string>& tokens) const {
    RowRead row;
    std::vector<std::string_view> numbers(5);
    std::string_view all;
    bool allTaken = false;
    std::size_t t = 0;
    for (const ColumnRole& role : layout_.columns) {
      if (role.kind != Kind::Other && t >= tokens.size()) {
        row.problem = std::to_string(tokens.size()) +
                      " fields, fewer than the columns of the header row on line " +
                      std::to_string(layout_.headerLine);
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
    Numbers(row, numbers, all);
    return row;
  }

  void Numbers(RowRead& row, const std::vector<std::string_view>& numbers,
               std::string_view all) const {
    const bool five = std::any_of(layout_.columns.begin(), layout_.columns.end(),
                                  [](const ColumnRole& r) { return r.kind == Kind::Number; });
    NumbersRead read = five ? ReadFiveNumbers(numbers) : ReadAllNumbers(all);
    row.draw = read.draw;
    row.problem = read.problem;
  }

  // The date of a row read, then the row kept or its problem noted.
  void Keep(int line, const RowRead& row) {
    std::optional<CivilDate> date = row.date;
    // A line that could not be split into its fields has no date to speak of.
    if (!date && row.dateText.empty() && !row.problem.empty()) return Problem(line, row.problem);
    if (!date) {
      const DateRead read = ReadDateText(row.dateText);
      if (!read.problem.empty()) return Problem(line, read.problem);
      if (!read.date)
        return Problem(line,
                       "the date is " + QuotedText(row.dateText) +
                           ", expected a date such as 1997-02-26, 02/26/1997 or Feb 26, 1997");
      date = read.date;
    }
    if (!row.problem.empty()) return Problem(line, row.problem);
    const std::string iso = IsoText(*date);
    const DrawDay day = LookUpDrawDay(*date, LastIndex);
    switch (day.kind) {
      case DrawDay::Kind::Drawing:
        rows_.push_back({day.index, row.draw, line});
        return;
      case DrawDay::Kind::BeforeFirst:
        return Problem(line,
                       "the date " + iso + " is before the game's first drawing on 1994-10-28");
      case DrawDay::Kind::NotADrawingDay:
        return Problem(
            line,
            "the date " + iso + " is a " + std::string(WeekdayName(WeekdayOf(*date))) +
                ", expected a drawing day: drawings are held on Monday, Wednesday and Friday");
      case DrawDay::Kind::ChristmasSkipped:
        return Problem(line,
                       "the date " + iso +
                           " is Christmas Day, and no drawing is held on Christmas Day; expected " +
                           IsoOfDraw(day.index) + ", the next drawing");
      case DrawDay::Kind::AfterLast:
        return Problem(line, "the date " + iso + " is after " + IsoOfDraw(LastIndex) +
                                 ", the last drawing of the calendar");
    }
  }

  void ParseJson() {
    JsonRecords json = ReadJsonRecords(text_);
    if (!json.error.empty()) {
      Problem(json.errorLine, "the JSON cannot be read: " + json.error);
      return;
    }
    if (json.records.empty())
      Problem(1, "the JSON array holds no drawing, expected one object for each drawing");
    for (const JsonRecord& record : json.records) {
      RowRead row;
      bool dated = false, all = false;
      std::vector<std::string_view> numbers(5);
      int given = 0;
      std::string notScalar;
      for (const JsonField& field : record.fields) {
        const ColumnRole role = RoleOfColumn(field.key);
        if (role.kind == Kind::Other) continue;
        if (!field.scalar) {
          notScalar = field.key;
          continue;
        }
        if (role.kind == Kind::Date && !dated) {
          row.dateText = field.text;
          dated = true;
        } else if (role.kind == Kind::AllNumbers && !all) {
          NumbersRead read = ReadAllNumbers(field.text);
          row.draw = read.draw;
          row.problem = read.problem;
          all = true;
        } else if (role.kind == Kind::Number &&
                   numbers[static_cast<std::size_t>(role.number - 1)].empty()) {
          numbers[static_cast<std::size_t>(role.number - 1)] = field.text;
          ++given;
        }
      }
      if (!all && given == 5) {
        NumbersRead read = ReadFiveNumbers(numbers);
        row.draw = read.draw;
        row.problem = read.problem;
      }
      if (!dated || (!all && given < 5)) {
        std::string what = !dated ? "no date (a member draw_date or date)"
                                  : "no numbers (a member winning_numbers or numbers)";
        if (!notScalar.empty())
          what += "; the member \"" + notScalar + "\" holds neither text nor a list of numbers";
        Problem(record.line, "the object has " + what);
        continue;
      }
      Keep(record.line, row);
    }
  }

  ResultsRead Finish() {
    ResultsRead read;
    read.drawingsRead = static_cast<int>(rows_.size());
    // A row that could not be read leaves a gap that says nothing more.
    const bool rowsReadWell = problems_.empty();
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const ResultsRow& a, const ResultsRow& b) { return a.index < b.index; });
    for (const ResultsRow& row : rows_) {
      if (!read.rows.empty() && read.rows.back().index == row.index) {
        const ResultsRow& first = read.rows.back();
        if (first.draw == row.draw) {
          ++read.repeats;
        } else {
          Problem(row.line, "the drawing of " + IsoOfDraw(row.index) +
                                " is given twice with different numbers: " + NumbersOf(first.draw) +
                                " on line " + std::to_string(first.line) + " and " +
                                NumbersOf(row.draw) + " on line " + std::to_string(row.line));
        }
        continue;
      }
      if (rowsReadWell && !read.rows.empty() && row.index > read.rows.back().index + 1) {
        const ResultsRow& before = read.rows.back();
        const int expected = before.index + 1;
        const int missing = row.index - expected;
        Problem(row.line,
                "the date is " + IsoOfDraw(row.index) + ", expected " + IsoOfDraw(expected) +
                    " (draw " + std::to_string(expected) + " of the calendar) after " +
                    IsoOfDraw(before.index) + " on line " + std::to_string(before.line) + "; " +
                    (missing == 1 ? "is the drawing of " + IsoOfDraw(expected) + " missing?"
                                  : "are " + std::to_string(missing) + " drawings missing from " +
                                        IsoOfDraw(expected) + " on?"));
      }
      read.rows.push_back(row);
    }
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    read.problemCount = static_cast<int>(problems_.size());
    for (std::size_t i = 0; i < problems_.size() && i < KeptProblems; ++i)
      read.problems.push_back(std::move(problems_[i].second));
    return read;
  }

  std::string_view text_;
  std::string_view source_;
  std::vector<Line> lines_;
  Layout layout_;
  std::vector<ResultsRow> rows_;
  std::vector<std::pair<int, std::string>> problems_;
};

}  // namespace

ResultsRead ReadResults(std::string_view text, std::string_view sourceName) {
  return ResultsParser(text, sourceName).Parse();
}

ResultsRead ReadResultsFile(const std::string& path, const std::string& sourceName) {
  ResultsRead read;
  const std::string& name = sourceName.empty() ? path : sourceName;
  auto fail = [&](const std::string& what) {
    read.problems.push_back(name + ": " + what);
    read.problemCount = 1;
    return read;
  };
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return fail(std::string("cannot be opened (") + std::strerror(errno) +
                "), expected a readable results file");
  // Never more than the bound, whatever the file is: a device or a growing file ends here too.
  std::string text;
  std::vector<char> chunk(1 << 16);
  while (text.size() <= MaximumResultsBytes && file) {
    file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) return fail("cannot be read, expected a readable results file");
  if (text.size() > MaximumResultsBytes)
    return fail("is larger than " + std::to_string(MaximumResultsBytes >> 20) +
                " MiB, far more than the results of every drawing take; expected a results file");
  return ReadResults(text, name);
}

std::string ProblemsText(const ResultsRead& read, std::size_t shown) {
  std::string text;
  for (std::size_t i = 0; i < read.problems.size() && i < shown; ++i)
    text += (i ? "\n" : "") + read.problems[i];
  const std::size_t listed = std::min(shown, read.problems.size());
  const std::size_t more = static_cast<std::size_t>(read.problemCount) - listed;
  if (more > 0)
    text +=
        "\n... and " + std::to_string(more) + (more == 1 ? " more problem." : " more problems.");
  return text;
}
