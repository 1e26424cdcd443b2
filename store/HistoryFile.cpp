#include "store/HistoryFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "store/FileReading.h"
#include "store/PathKind.h"
#include "store/QuotedText.h"

namespace {

struct Failure {
  std::string message;
};

// Splits text into lines, accepting LF and CRLF ends and a missing final newline.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);  // spreadsheet exports
  }
  bool Next(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    line = text_.substr(position_, end - position_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    position_ = end + 1;
    ++number_;
    return true;
  }
  int Number() const { return number_; }
  bool RestIsBlank() const {
    return text_.find_first_not_of(" \t\r\n", std::min(position_, text_.size())) ==
           std::string_view::npos;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int number_ = 0;
};

constexpr const char* CountWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};

// The drawing as messages and the file name it: its date, and its name on a day of several.
std::string DrawingText(const GameCalendar& calendar, int index) {
  if (&calendar == LittleLottoCalendar().get()) return IsoDateOfDraw(index);
  const std::string& name = calendar.DrawingName(index);
  return IsoDate(calendar.DateOf(index)) + (name.empty() ? "" : " " + name);
}

bool HasDrawingColumn(const Game& game) {
  for (const SchedulePeriod& period : game.periods)
    if (period.drawings.size() > 1) return true;
  return false;
}

std::string HeaderOf(const Game& game) {
  std::string header = HasDrawingColumn(game) ? "date,drawing" : "date";
  for (int k = 1; k <= game.numbers; ++k) header += ",n" + std::to_string(k);
  for (int b = 1; b <= game.bonusNumbers; ++b) header += ",b" + std::to_string(b);
  return header;
}

// How the lines of a game's history file are read.
struct Layout {
  const GameCalendar& calendar;
  std::string header;
  bool drawingColumn = false;
  std::size_t fields = 0;
};

Layout LayoutOf(const GameCalendar& calendar) {
  const Game& game = calendar.Rules();
  const bool drawing = HasDrawingColumn(game);
  return Layout{calendar, HeaderOf(game), drawing,
                static_cast<std::size_t>(1 + (drawing ? 1 : 0) + game.numbers + game.bonusNumbers)};
}

std::string ExpectedDraw(const GameCalendar& calendar, int index) {
  return "expected " + DrawingText(calendar, index) + " (draw " + std::to_string(index) +
         " of the calendar)";
}

std::string DateMismatch(const GameCalendar& calendar, std::string_view date, int index) {
  std::string message =
      "the date is " + std::string(date) + ", " + ExpectedDraw(calendar, index) + "; ";
  if (index > 0 && date == DrawingText(calendar, index - 1))
    return message + "is the drawing of " + std::string(date) + " doubled?";
  for (int later = index + 1; later < calendar.Count() && DrawingText(calendar, later) <= date;
       ++later) {
    if (DrawingText(calendar, later) == date) {
      const int missing = later - index;
      return message + (missing == 1
                            ? "is the drawing of " + DrawingText(calendar, index) + " missing?"
                            : "are " + std::to_string(missing) + " drawings missing from " +
                                  DrawingText(calendar, index) + " on?");
    }
  }
  return message + "is a drawing missing or doubled?";
}

bool IsIsoDateForm(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  for (std::size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
    if (date[k] < '0' || date[k] > '9') return false;
  return true;
}

// The calendar index of the drawing a first line names, when it is one of the schedule.
std::optional<int> DrawingNamed(const GameCalendar& calendar, std::string_view text) {
  const CivilDate date{std::stoi(std::string(text.substr(0, 4))),
                       std::stoi(std::string(text.substr(5, 2))),
                       std::stoi(std::string(text.substr(8, 2)))};
  if (!IsRealDate(date)) return std::nullopt;
  for (int index = calendar.FirstOnOrAfter(date);
       index < calendar.Count() && calendar.DateOf(index) == date; ++index)
    if (DrawingText(calendar, index) == text) return index;
  return std::nullopt;
}

std::optional<Failure> ParseNumber(std::string_view field, const std::string& position, int highest,
                                   std::uint8_t& number) {
  const std::string range = ", expected a whole number from 1 to " + std::to_string(highest);
  const bool digits =
      !field.empty() && field.size() <= 3 &&
      std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return Failure{position + " is " + QuotedText(field) + range};
  int value = 0;
  for (char c : field) value = value * 10 + (c - '0');
  if (value < 1 || value > highest)
    return Failure{position + " is " + std::to_string(value) + range};
  number = static_cast<std::uint8_t>(value);
  return std::nullopt;
}

// Reads one drawing. On the first line `index` is the game's first drawing
// until the line names another drawing of the schedule, which the history then starts at.
std::optional<Failure> ParseDrawLine(std::string_view line, const Layout& layout, bool first,
                                     int& index, Draw& draw) {
  const GameCalendar& calendar = layout.calendar;
  const Game& game = calendar.Rules();
  std::array<std::string_view, 1 + 1 + MaxDrawn + MaxBonus> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    const std::string_view field =
        TrimmedBlanks(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (count < fields.size()) fields[count] = field;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (TrimmedBlanks(line).empty())
    return Failure{"the line is empty, expected the draw of " + DrawingText(calendar, index) +
                   " as " + layout.header};
  if (line.starts_with('#'))
    return Failure{"a comment line among the draws, expected the draw of " +
                   DrawingText(calendar, index) +
                   " (comments may only come before the header line)"};
  if (count != layout.fields)
    return Failure{std::to_string(count) + (count == 1 ? " field" : " fields") + ", expected " +
                   std::to_string(layout.fields) + ": " + layout.header};

  if (!IsIsoDateForm(fields[0]))
    return Failure{"the date " + QuotedText(fields[0]) + " is not of the form YYYY-MM-DD, " +
                   ExpectedDraw(calendar, index)};
  std::string named(fields[0]);
  if (layout.drawingColumn && !fields[1].empty()) named += " " + std::string(fields[1]);
  if (first)
    if (std::optional<int> found = DrawingNamed(calendar, named)) index = *found;
  if (named != DrawingText(calendar, index)) return Failure{DateMismatch(calendar, named, index)};

  draw = EmptyDraw(game.numbers, game.bonusNumbers);
  const std::size_t numbersAt = layout.drawingColumn ? 2 : 1;
  for (std::size_t k = 0; k < std::size_t{draw.count}; ++k)
    if (auto failure = ParseNumber(fields[numbersAt + k], "number " + std::to_string(k + 1),
                                   game.of, draw.numbers[k]))
      return failure;
  for (std::size_t b = 0; b < std::size_t{draw.bonusCount}; ++b)
    if (auto failure =
            ParseNumber(fields[numbersAt + draw.count + b], "bonus number " + std::to_string(b + 1),
                        BonusHighest(game), draw.bonus[b]))
      return failure;
  // The file may list the numbers in any order; sorted, numbers of the pool
  // break the rule of a draw only by a repeat.
  std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  const auto repeated = std::adjacent_find(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  if (repeated != draw.numbers.begin() + draw.count)
    return Failure{"the number " + std::to_string(*repeated) +
                   " appears more than once, expected " + CountWords[game.numbers] +
                   " different numbers"};
  if (draw.bonusCount == 2 && draw.bonus[0] == draw.bonus[1])
    return Failure{"the bonus number " + std::to_string(draw.bonus[0]) +
                   " appears twice, expected two different bonus numbers"};
  if (!IsValidGameDraw(game, draw))
    return Failure{"the bonus number " + std::to_string(draw.bonus[0]) +
                   " is one of the numbers drawn, expected one besides them"};
  return std::nullopt;
}

HistoryLoad Rejected(std::string_view sourceName, int line, const std::string& what) {
  HistoryLoad load;
  load.error = std::string(sourceName) + ":" + std::to_string(line) + ": " + what;
  return load;
}

}  // namespace

HistoryLoad ParseHistoryCsv(std::string_view text, std::string_view sourceName,
                            const std::shared_ptr<const GameCalendar>& calendarOf) {
  const std::shared_ptr<const GameCalendar>& shared =
      calendarOf ? calendarOf : LittleLottoCalendar();
  const GameCalendar& calendar = *shared;
  const Layout layout = LayoutOf(calendar);
  LineReader reader(text);
  std::string_view line;
  bool haveLine = reader.Next(line);
  while (haveLine && line.starts_with('#')) haveLine = reader.Next(line);
  if (!haveLine) {
    const bool empty = reader.Number() == 0;
    return Rejected(sourceName, std::max(reader.Number(), 1),
                    std::string(empty ? "the file is empty" : "the file holds only comments") +
                        ", expected the header line \"" + layout.header + "\"");
  }
  if (TrimmedBlanks(line) != layout.header)
    return Rejected(
        sourceName, reader.Number(),
        "the header line is " + QuotedText(line) + ", expected \"" + layout.header + "\"");

  std::vector<Draw> archive;
  archive.reserve(1024);
  int origin = 0;
  while (reader.Next(line)) {
    if (TrimmedBlanks(line).empty() && reader.RestIsBlank()) break;
    int index = origin + static_cast<int>(archive.size());
    if (index >= calendar.Count()) {
      const int last = calendar.Count() - 1;
      return Rejected(
          sourceName, reader.Number(),
          "a draw after draw " + std::to_string(last) + " of " + DrawingText(calendar, last) +
              ", expected at most " + std::to_string(calendar.Count() - origin) +
              " draws (the calendar's last drawing is on " + DrawingText(calendar, last) + ")");
    }
    Draw draw;
    if (auto failure = ParseDrawLine(line, layout, archive.empty(), index, draw))
      return Rejected(sourceName, reader.Number(), failure->message);
    if (archive.empty()) origin = index;
    archive.push_back(draw);
  }
  if (static_cast<int>(archive.size()) < MinimumDrawCount)
    return Rejected(sourceName, reader.Number(),
                    "the history holds no draws, expected at least one");

  HistoryLoad load;
  DrawHistory history = HistoryFromArchive(std::move(archive), shared, origin);
  if (auto fault = CheckInvariant(history)) return Rejected(sourceName, reader.Number(), *fault);
  load.history = std::move(history);
  return load;
}

HistoryLoad LoadHistoryFile(const std::string& path,
                            const std::shared_ptr<const GameCalendar>& calendar) {
  return HistoryFromResults(
      ReadResultsFile(path, {}, calendar ? *calendar : *LittleLottoCalendar()), path, calendar);
}

HistoryLoad HistoryFromResults(const ResultsRead& read, std::string_view sourceName,
                               const std::shared_ptr<const GameCalendar>& calendar) {
  HistoryLoad load;
  if (!read.Ok()) {
    load.error = ProblemsText(read);
    return load;
  }
  if (read.rows.size() < MinimumDrawCount)
    return Rejected(sourceName, 1, "the history holds no draws, expected at least one");
  // The drawings the file gives, without a gap (the reader sees to that), from its first on.
  const ResultsRow& first = read.rows.front();
  std::vector<Draw> archive;
  archive.reserve(read.rows.size());
  for (const ResultsRow& row : read.rows) archive.push_back(row.draw);
  DrawHistory history = HistoryFromArchive(std::move(archive), calendar, first.index);
  if (auto fault = CheckInvariant(history)) return Rejected(sourceName, first.line, *fault);
  load.history = std::move(history);
  return load;
}

bool IsDrawlensHistoryFile(const std::string& path,
                           const std::shared_ptr<const GameCalendar>& calendar) {
  // Only a regular file can be rewritten, and a pipe read here would be read up.
  if (KindOf(path) != PathKind::RegularFile) return false;
  const FileContents contents = ReadFileBounded(path, MaximumResultsBytes);
  return contents.bytes && ParseHistoryCsv(*contents.bytes, path, calendar).history.has_value();
}

std::string WriteHistoryCsv(const DrawHistory& history) {
  const GameCalendar& calendar = CalendarOf(history);
  const Layout layout = LayoutOf(calendar);
  std::string text = layout.header;
  text += '\n';
  text.reserve(history.DrawArchive.size() * 26 + text.size());
  for (std::size_t b = 0; b < history.DrawArchive.size(); ++b) {
    const int index = history.Origin + static_cast<int>(b);
    if (layout.drawingColumn) {
      text += IsoDate(calendar.DateOf(index));
      text += ',';
      text += calendar.DrawingName(index);
    } else {
      text += DrawingText(calendar, index);
    }
    for (auto n : history.DrawArchive[b].Numbers()) {
      text += ',';
      text += std::to_string(n);
    }
    for (auto n : history.DrawArchive[b].Bonus()) {
      text += ',';
      text += std::to_string(n);
    }
    text += '\n';
  }
  return text;
}

std::string HistoryHeaderOf(const Game& game) {
  return HeaderOf(game);
}

std::string IsoDrawingText(const GameCalendar& calendar, int index) {
  return DrawingText(calendar, index);
}
