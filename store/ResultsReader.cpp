#include "store/ResultsReader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "history/DrawCalendar.h"
#include "store/FileReading.h"
#include "store/JsonRecords.h"
#include "store/ResultsDate.h"
#include "store/ResultsDrawings.h"
#include "store/ResultsFields.h"
#include "store/ResultsLayout.h"
#include "store/ResultsRefusals.h"

namespace {

using Kind = ColumnRole::Kind;

// Lines before the header row or the first drawing that may be titles.
constexpr int TitleLinesSearched = 30;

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

class ResultsParser {
 public:
  ResultsParser(std::string_view text, std::string_view sourceName, const GameCalendar& calendar)
      : text_(text),
        source_(sourceName),
        calendar_(calendar),
        rules_(RowRules::Of(calendar.Rules())) {}

  ResultsRead Parse() {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    if (const std::optional<std::string> spreadsheet = SpreadsheetFileProblem(text_)) {
      Problem(1, *spreadsheet);
      return Finish();
    }
    if (const std::size_t nul = text_.find('\0'); nul != std::string_view::npos) {
      const int line = static_cast<int>(std::count(
                           text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) +
                       1;
      Problem(line, "a NUL byte, so this is no text file; expected results as text or JSON");
      return Finish();
    }
    const std::size_t first = text_.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (text_[first] == '[' || text_[first] == '{')) {
      ParseJson();
      return Finish();
    }
    lines_ = SplitLines(text_);
    if (std::optional<ResultsLayout> layout = FindLayout()) {
      layout_ = std::move(*layout);
      ParseRows();
    }
    return Finish();
  }

 private:
  // "2016-01-01", or "2016-01-01 Evening" on a day of several drawings.
  std::string DrawingText(int index) const {
    const std::string& name = calendar_.DrawingName(index);
    return IsoDate(calendar_.DateOf(index)) + (name.empty() ? "" : " " + name);
  }
  int LastIndex() const { return calendar_.Count() - 1; }

  const SchedulePeriod& PeriodAt(const CivilDate& date) const {
    const std::vector<SchedulePeriod>& periods = calendar_.Rules().periods;
    const SchedulePeriod* found = &periods.front();
    for (const SchedulePeriod& period : periods)
      if (DaysFromCivil(period.from) <= DaysFromCivil(date)) found = &period;
    return *found;
  }

  void Problem(int line, const std::string& what) {
    problems_.emplace_back(line, std::string(source_) + ":" + std::to_string(line) + ": " + what);
  }

  std::optional<ResultsLayout> FindLayout() {
    int candidates = 0;
    const Line* firstCandidate = nullptr;
    for (std::size_t i = 0; i < lines_.size() && candidates < TitleLinesSearched; ++i) {
      const Line& line = lines_[i];
      if (IsIgnoredLine(line.text)) continue;
      ++candidates;
      if (firstCandidate == nullptr) firstCandidate = &line;
      if (std::optional<ResultsLayout> header = HeaderLayout(line.text, rules_)) {
        header->headerLine = line.number;
        header->firstRow = i + 1;
        return header;
      }
      if (std::optional<ResultsLayout> rows = RowLayout(line.text, rules_)) {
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
    Problem(firstCandidate->number, UnreadableLine(firstCandidate->text, rules_));
    return std::nullopt;
  }

  void ParseRows() {
    bool anyRow = false;
    dated_.reserve(lines_.size() - layout_.firstRow);
    rows_.reserve(lines_.size() - layout_.firstRow);
    const bool unended = !text_.ends_with('\n') && !text_.ends_with('\r');
    // The fewest digits a row's last number has, to tell a last line cut off
    // inside it, in a file that pads its numbers.
    std::size_t fewestDigits = SIZE_MAX;
    bool padded = false;
    for (std::size_t i = layout_.firstRow; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      if (IsIgnoredLine(line.text)) continue;
      anyRow = true;
      RowRead row = ReadRow(layout_, line.text, rules_);
      const std::size_t digits = LastNumberDigits(line.text);
      if (unended && i + 1 == lines_.size() && padded && fewestDigits != SIZE_MAX &&
          digits < fewestDigits && row.problem.empty())
        row.problem = CutOffLastLineProblem(line.text);
      fewestDigits = std::min(fewestDigits, digits);
      padded = padded || WritesPaddedNumber(line.text);
      Keep(line.number, row);
    }
    if (!anyRow && layout_.shape == ResultsLayout::Shape::Header)
      Problem(layout_.headerLine, "the header row is there, but no drawing follows it");
  }

  void Keep(int line, const RowRead& row) {
    if (row.game && !NamesTheGame(rules_, *row.game)) {
      ++otherGameRows_;
      return;
    }
    std::optional<CivilDate> date = row.date;
    int minutes = -1;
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
      minutes = read.minutes;
    }
    if (!row.problem.empty()) return Problem(line, row.problem);
    dated_.push_back({*date, row.drawing, minutes});
    rows_.push_back({0, row.draw, line});
  }

  // Each dated row's drawing in the calendar, once the whole file tells the drawings of the day.
  void LookUpDates() {
    std::vector<DrawingOfRow> drawings;
    if (rules_.severalDrawings) drawings = DrawingsOfRows(dated_, calendar_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < dated_.size(); ++i) {
      const int line = rows_[i].line;
      if (!drawings.empty() && !drawings[i].problem.empty()) {
        Problem(line, drawings[i].problem);
        continue;
      }
      const CivilDate& date = dated_[i].date;
      const int drawing = drawings.empty() ? 0 : drawings[i].drawing;
      const DrawDay day = LookUp(date, drawing);
      if (day.kind == DrawDay::Kind::Drawing) {
        rows_[kept] = rows_[i];
        rows_[kept++].index = day.index;
        continue;
      }
      std::string iso = IsoText(date);
      if (rules_.severalDrawings) {
        const std::vector<std::string>& names = calendar_.DrawingsOfPeriodAt(date);
        if (names.size() > 1) iso += " " + names[static_cast<std::size_t>(drawing)];
      }
      Problem(line, "the date " + iso + DayProblem(date, day));
    }
    rows_.resize(kept);
  }

  // Rows mostly come in the order of the calendar, oldest or newest first, so the drawings
  // next to the last one found are tried before the calendar is searched.
  DrawDay LookUp(const CivilDate& date, int drawing) {
    for (const int near : {lastFound_ + 1, lastFound_ - 1})
      if (near >= 0 && near < calendar_.Count() && calendar_.DrawingOfDay(near) == drawing &&
          calendar_.DateOf(near) == date)
        return {DrawDay::Kind::Drawing, lastFound_ = near};
    const DrawDay day = calendar_.LookUp(date, drawing, LastIndex());
    if (day.kind == DrawDay::Kind::Drawing) lastFound_ = day.index;
    return day;
  }

  std::string DayProblem(const CivilDate& date, const DrawDay& day) const {
    switch (day.kind) {
      case DrawDay::Kind::Drawing:
        break;
      case DrawDay::Kind::BeforeFirst:
        return " is before the game's first drawing on " + DrawingText(0);
      case DrawDay::Kind::NotADrawingDay:
        return " is a " + std::string(WeekdayName(WeekdayOf(date))) +
               ", expected a drawing day: drawings are held on " +
               WeekdaysText(PeriodAt(date).days);
      case DrawDay::Kind::ChristmasSkipped:
        return " is Christmas Day, and no drawing is held on Christmas Day; expected " +
               DrawingText(day.index) + ", the next drawing";
      case DrawDay::Kind::DaySkipped:
        return " is a day the game skips, and no drawing is held on it; expected " +
               DrawingText(day.index) + ", the next drawing";
      case DrawDay::Kind::AfterLast:
        return " is after " + DrawingText(LastIndex()) + ", the last drawing of the calendar";
    }
    return {};
  }

  void ParseJson() {
    JsonRecords json = ReadJsonRecords(text_);
    if (json.noArray)
      return Problem(1, "a JSON object, expected a JSON array of objects, one for each drawing");
    if (!json.error.empty()) {
      Problem(json.errorLine, "the JSON cannot be read: " + json.error);
      return;
    }
    if (json.records.empty())
      Problem(1, "the JSON array holds no drawing, expected one object for each drawing");
    dated_.reserve(json.records.size());
    rows_.reserve(json.records.size());
    for (const JsonRecord& record : json.records) {
      std::vector<Cell> cells;
      bool dated = false, all = false;
      std::vector<bool> numbers(MaxDrawn + 1);
      std::string notScalar;
      for (const JsonField& field : record.fields) {
        const ColumnRole role = RoleOfColumn(field.key);
        if (role.kind == Kind::Other || !IsRead(rules_, role)) continue;
        if (!field.scalar) {
          notScalar = field.key;
          continue;
        }
        if (role.kind == Kind::Number) {
          if (numbers[static_cast<std::size_t>(role.number)]) continue;
          numbers[static_cast<std::size_t>(role.number)] = true;
        }
        dated = dated || role.kind == Kind::Date;
        all = all || role.kind == Kind::AllNumbers;
        cells.push_back({role, field.text});
      }
      // A member holding all the numbers is read before numbered ones.
      if (all)
        std::erase_if(cells, [](const Cell& cell) { return cell.role.kind == Kind::Number; });
      const bool each = std::all_of(numbers.begin() + 1, numbers.begin() + 1 + rules_.numbers,
                                    [](bool given) { return given; });
      if (!dated || (!all && !each)) {
        const RowRead row = RowOfCells(cells, rules_);
        if (row.game && !NamesTheGame(rules_, *row.game)) {
          ++otherGameRows_;
          continue;
        }
        std::string what = !dated ? "no date (a member draw_date or date)"
                                  : "no numbers (a member winning_numbers or numbers)";
        if (!notScalar.empty())
          what += "; the member \"" + notScalar + "\" holds neither text nor a list of numbers";
        Problem(record.line, "the object has " + what);
        continue;
      }
      Keep(record.line, RowOfCells(cells, rules_));
    }
  }

  ResultsRead Finish() {
    LookUpDates();
    ResultsRead read;
    read.otherGameRows = otherGameRows_;
    if (rows_.empty() && otherGameRows_ > 0 && problems_.empty())
      Problem(std::max(layout_.headerLine, 1), "every row is of another game (" +
                                                   std::to_string(otherGameRows_) +
                                                   (otherGameRows_ == 1 ? " row" : " rows") +
                                                   "), expected rows of " + calendar_.Rules().name);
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
          Problem(row.line,
                  "the drawing of " + DrawingText(row.index) +
                      " is given twice with different numbers: " + NumbersText(first.draw) +
                      " on line " + std::to_string(first.line) + " and " + NumbersText(row.draw) +
                      " on line " + std::to_string(row.line));
        }
        continue;
      }
      if (rowsReadWell && !read.rows.empty() && row.index > read.rows.back().index + 1) {
        const ResultsRow& before = read.rows.back();
        const int expected = before.index + 1;
        const int missing = row.index - expected;
        Problem(row.line,
                "the date is " + DrawingText(row.index) + ", expected " + DrawingText(expected) +
                    " (draw " + std::to_string(expected) + " of the calendar) after " +
                    DrawingText(before.index) + " on line " + std::to_string(before.line) + "; " +
                    (missing == 1 ? "is the drawing of " + DrawingText(expected) + " missing?"
                                  : "are " + std::to_string(missing) + " drawings missing from " +
                                        DrawingText(expected) + " on?"));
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
  const GameCalendar& calendar_;
  RowRules rules_;
  std::vector<Line> lines_;
  ResultsLayout layout_;
  // The rows read with a date, and their dates; once the dates are looked up, the rows
  // whose dates are drawings, with their indexes.
  std::vector<DatedRow> dated_;
  std::vector<ResultsRow> rows_;
  int otherGameRows_ = 0;
  int lastFound_ = -2;
  std::vector<std::pair<int, std::string>> problems_;
};

}  // namespace

ResultsRead ReadResults(std::string_view text, std::string_view sourceName,
                        const GameCalendar& calendar) {
  return ResultsParser(text, sourceName, calendar).Parse();
}

ResultsRead ReadResultsFile(const std::string& path, const std::string& sourceName,
                            const GameCalendar& calendar) {
  ResultsRead read;
  const bool standardInput = path == StandardInputName;
  const std::string name = !sourceName.empty() ? sourceName
                           : standardInput     ? std::string("standard input")
                                               : path;
  auto fail = [&](const std::string& what, bool unread = true) {
    read.problems.push_back(name + ": " + what);
    read.problemCount = 1;
    read.unread = unread;
    return read;
  };
  const FileContents contents = standardInput ? ReadStandardInputBounded(MaximumResultsBytes)
                                              : ReadFileBounded(path, MaximumResultsBytes);
  if (contents.notAFile) return fail(contents.problem);
  if (contents.tooLarge)
    return fail(contents.problem +
                    ", far more than the results of every drawing take; expected a results file",
                false);
  if (!contents.bytes) return fail(contents.problem + ", expected a readable results file");
  const std::string& text = *contents.bytes;
  return ReadResults(text, name, calendar);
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
