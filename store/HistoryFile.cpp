#include "store/HistoryFile.h"

#include <algorithm>
#include <array>

#include "store/FileReading.h"
#include "store/PathKind.h"

namespace {

constexpr std::string_view HeaderLine = "date,n1,n2,n3,n4,n5";

struct Failure {
  std::string message;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t Shown = 40;
  std::string quoted = "\"";
  quoted += text.substr(0, Shown);
  if (text.size() > Shown) quoted += "...";
  return quoted + "\"";
}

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

std::string ExpectedDraw(int index) {
  return "expected " + IsoDateOfDraw(index) + " (draw " + std::to_string(index) +
         " of the calendar)";
}

std::string DateMismatch(std::string_view date, int index) {
  std::string message = "the date is " + std::string(date) + ", " + ExpectedDraw(index) + "; ";
  if (index > 0 && date == IsoDateOfDraw(index - 1))
    return message + "is the drawing of " + std::string(date) + " doubled?";
  for (int later = index + 1; later < MaximumDrawCount && IsoDateOfDraw(later) <= date; ++later) {
    if (IsoDateOfDraw(later) == date) {
      const int missing = later - index;
      return message + (missing == 1
                            ? "is the drawing of " + IsoDateOfDraw(index) + " missing?"
                            : "are " + std::to_string(missing) + " drawings missing from " +
                                  IsoDateOfDraw(index) + " on?");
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

std::optional<Failure> ParseDrawLine(std::string_view line, int index, Draw& draw) {
  std::array<std::string_view, 6> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    const std::string_view field =
        Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (count < fields.size()) fields[count] = field;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (Trimmed(line).empty())
    return Failure{"the line is empty, expected the draw of " + IsoDateOfDraw(index) +
                   " as date,n1,n2,n3,n4,n5"};
  if (line.starts_with('#'))
    return Failure{"a comment line among the draws, expected the draw of " + IsoDateOfDraw(index) +
                   " (comments may only come before the header line)"};
  if (count != fields.size())
    return Failure{std::to_string(count) + (count == 1 ? " field" : " fields") +
                   ", expected 6: date,n1,n2,n3,n4,n5"};

  if (!IsIsoDateForm(fields[0]))
    return Failure{"the date " + Quoted(fields[0]) + " is not of the form YYYY-MM-DD, " +
                   ExpectedDraw(index)};
  if (fields[0] != IsoDateOfDraw(index)) return Failure{DateMismatch(fields[0], index)};

  for (std::size_t k = 0; k < std::size_t{draw.count}; ++k) {
    const std::string_view field = fields[k + 1];
    auto position = [k] { return "number " + std::to_string(k + 1); };
    const bool digits =
        !field.empty() && field.size() <= 3 &&
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
      return Failure{position() + " is " + Quoted(field) +
                     ", expected a whole number from 1 to 30"};
    int value = 0;
    for (char c : field) value = value * 10 + (c - '0');
    if (!IsDrawNumber(value))
      return Failure{position() + " is " + std::to_string(value) +
                     ", expected a whole number from 1 to 30"};
    draw.numbers[k] = static_cast<std::uint8_t>(value);
  }
  // The file may list the numbers in any order; sorted, numbers 1..30 break the
  // rule of a draw only by a repeat.
  std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  if (!IsValidDraw(draw)) {
    const auto repeated =
        std::adjacent_find(draw.numbers.begin(), draw.numbers.begin() + draw.count);
    return Failure{"the number " + std::to_string(*repeated) +
                   " appears more than once, expected five different numbers"};
  }
  return std::nullopt;
}

HistoryLoad Rejected(std::string_view sourceName, int line, const std::string& what) {
  HistoryLoad load;
  load.error = std::string(sourceName) + ":" + std::to_string(line) + ": " + what;
  return load;
}

}  // namespace

HistoryLoad ParseHistoryCsv(std::string_view text, std::string_view sourceName) {
  LineReader reader(text);
  std::string_view line;
  bool haveLine = reader.Next(line);
  while (haveLine && line.starts_with('#')) haveLine = reader.Next(line);
  if (!haveLine) {
    const bool empty = reader.Number() == 0;
    return Rejected(sourceName, std::max(reader.Number(), 1),
                    std::string(empty ? "the file is empty" : "the file holds only comments") +
                        ", expected the header line \"" + std::string(HeaderLine) + "\"");
  }
  if (Trimmed(line) != HeaderLine)
    return Rejected(
        sourceName, reader.Number(),
        "the header line is " + Quoted(line) + ", expected \"" + std::string(HeaderLine) + "\"");

  std::vector<Draw> archive;
  archive.reserve(1024);
  while (reader.Next(line)) {
    if (Trimmed(line).empty() && reader.RestIsBlank()) break;
    const int index = static_cast<int>(archive.size());
    if (index >= MaximumDrawCount)
      return Rejected(sourceName, reader.Number(),
                      "a draw after draw " + std::to_string(MaximumDrawCount - 1) + " of " +
                          IsoDateOfDraw(MaximumDrawCount - 1) + ", expected at most " +
                          std::to_string(MaximumDrawCount) +
                          " draws (the calendar's last drawing is on " +
                          IsoDateOfDraw(MaximumDrawCount - 1) + ")");
    Draw draw;
    if (auto failure = ParseDrawLine(line, index, draw))
      return Rejected(sourceName, reader.Number(), failure->message);
    archive.push_back(draw);
  }
  if (static_cast<int>(archive.size()) < MinimumDrawCount)
    return Rejected(sourceName, reader.Number(),
                    "the history holds no draws, expected at least one");

  HistoryLoad load;
  DrawHistory history = HistoryFromArchive(std::move(archive));
  if (auto fault = CheckInvariant(history)) return Rejected(sourceName, reader.Number(), *fault);
  load.history = std::move(history);
  return load;
}

HistoryLoad LoadHistoryFile(const std::string& path) {
  return HistoryFromResults(ReadResultsFile(path), path);
}

HistoryLoad HistoryFromResults(const ResultsRead& read, std::string_view sourceName) {
  HistoryLoad load;
  if (!read.Ok()) {
    load.error = ProblemsText(read);
    return load;
  }
  const ResultsRow& first = read.rows.front();
  if (first.index != 0)
    return Rejected(sourceName, first.line,
                    "the first drawing is " + IsoDateOfDraw(first.index) + " (draw " +
                        std::to_string(first.index) +
                        " of the calendar), expected the whole history from the game's first "
                        "drawing on " +
                        IsoDateOfDraw(0) + " (later drawings alone are for an update)");
  if (read.rows.size() < MinimumDrawCount)
    return Rejected(sourceName, 1, "the history holds no draws, expected at least one");
  std::vector<Draw> archive;
  archive.reserve(read.rows.size());
  for (const ResultsRow& row : read.rows) archive.push_back(row.draw);
  DrawHistory history = HistoryFromArchive(std::move(archive));
  if (auto fault = CheckInvariant(history)) return Rejected(sourceName, first.line, *fault);
  load.history = std::move(history);
  return load;
}

bool IsDrawlensHistoryFile(const std::string& path) {
  // Only a regular file can be rewritten, and a pipe read here would be read up.
  if (KindOf(path) != PathKind::RegularFile) return false;
  const FileContents contents = ReadFileBounded(path, MaximumResultsBytes);
  return contents.bytes && ParseHistoryCsv(*contents.bytes, path).history.has_value();
}

std::string WriteHistoryCsv(const DrawHistory& history) {
  std::string text(HeaderLine);
  text += '\n';
  text.reserve(history.DrawArchive.size() * 26 + text.size());
  for (std::size_t b = 0; b < history.DrawArchive.size(); ++b) {
    text += IsoDateOfDraw(static_cast<int>(b));
    for (auto n : history.DrawArchive[b].Numbers()) {
      text += ',';
      text += std::to_string(n);
    }
    text += '\n';
  }
  return text;
}
