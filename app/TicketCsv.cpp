/*
 * Writes tickets as CSV and reads them back, reporting the first line that cannot be taken.
 * Reading splits the text into lines, a line into fields, and hands numbers and dates to the same
 * helpers that serve typed tickets. The six fields are known by position alone, so the header, the
 * writer's row and the reader's indexes must keep one order.
 */
#include "app/TicketCsv.h"

#include <charconv>

#include "analysis/TicketReading.h"
#include "history/GameCalendar.h"
#include "store/HistoryFile.h"

namespace {

// Quotes only where needed: a "b" becomes "a ""b""", while a plain name goes out as it is.
std::string Quoted(const std::string& field) {
  if (field.find_first_of(",\"\n\r") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::vector<std::string> Row(const Ticket& ticket, const GameCalendar& calendar) {
  return {std::to_string(ticket.id),
          ticket.name,
          TicketNumbersText(ticket.numbers),
          TicketBonusText(ticket.numbers),
          IsoDrawingText(calendar, ticket.from),
          std::to_string(ticket.drawings)};
}

// The fields of one CSV line, quotes taken off; false when a quote is left open.
bool Fields(std::string_view line, std::vector<std::string>& fields) {
  // Starting with one empty field makes n separating commas give n + 1 fields, empty ones
  // included.
  fields.assign(1, {});
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A doubled quote must be tested before a single one, or the pair would close and reopen the
    // field and its quote would be lost. "a""b",c gives the fields a"b and c.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return !quoted;
}

// The lines are views into the text, which must outlive them. Empty lines stay in the list so that
// line numbers in errors match the file, but a final line feed adds none.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Commas count as blank too, so a row of empty cells, as a spreadsheet may leave it, is skipped.
bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t,") == std::string_view::npos;
}

}  // namespace

std::string TicketsCsv(const std::vector<Ticket>& tickets, const GameCalendar& calendar) {
  std::string text = std::string(TicketCsvHeader) + "\n";
  for (const Ticket& ticket : tickets) {
    std::string line;
    // The id comes first and is never empty, so an empty line here means that no comma is due yet.
    for (const std::string& field : Row(ticket, calendar))
      line += (line.empty() ? "" : ",") + Quoted(field);
    text += line + "\n";
  }
  return text;
}

std::optional<int> FirstDrawingFrom(const GameCalendar& calendar, const std::string& text) {
  const std::optional<CivilDate> date = ParseIsoDate(text.substr(0, 10));
  if (!date) return std::nullopt;
  int index = calendar.FirstOnOrAfter(*date);
  // A date alone may fall between drawings and moves on to the next one; with a name after it, the
  // day itself must have that drawing.
  if (text.size() == 10) return index;
  if (text[10] != ' ') return std::nullopt;
  const std::string name = text.substr(11);
  for (; index < calendar.Count() && calendar.DateOf(index) == *date; ++index)
    if (calendar.DrawingName(index) == name) return index;
  return std::nullopt;
}

TicketTyped ReadTicketNumbers(std::string_view numbers, std::string_view bonus, const Game& game) {
  const TicketReading main = ReadTicket(numbers, game);
  if (main.status != TicketReading::Status::Complete) return {{}, "the numbers: " + main.problem};
  // Without bonus text the main numbers stand alone, even in a game whose tickets can hold a
  // bonus.
  if (bonus.find_first_not_of(" \t") == std::string_view::npos) return {main.ticket, {}};
  if (!TicketHasBonus(game))
    return {{}, game.name + " has no bonus numbers of a pool of their own to choose"};
  // The bonus is read on top of the main ticket, so the result holds both.
  const TicketReading extra = ReadTicketBonus(bonus, game, main.ticket);
  if (extra.status != TicketReading::Status::Complete)
    return {{}, "the bonus numbers: " + extra.problem};
  return {extra.ticket, {}};
}

// All or nothing: one bad line empties the list, so a caller never gets half a file.
TicketsRead ReadTicketsCsv(std::string_view text, const GameCalendar& calendar, int next) {
  const Game& game = calendar.Rules();
  TicketsRead read;
  const std::vector<std::string_view> lines = Lines(text);
  std::size_t first = 0;
  while (first < lines.size() && Blank(lines[first])) ++first;
  const bool headed = first < lines.size() && lines[first].starts_with("Id,");
  if (headed && lines[first] != TicketCsvHeader) {
    read.error = "line " + std::to_string(first + 1) + ": the header should be " +
                 std::string(TicketCsvHeader);
    return read;
  }
  std::vector<std::string> fields;
  for (std::size_t i = headed ? first + 1 : first; i < lines.size(); ++i) {
    if (Blank(lines[i])) continue;
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const auto fail = [&](const std::string& why) {
      read.tickets.clear();
      read.error = where + why;
      return read;
    };
    // Without a header the whole line is the Numbers field, so the commas in 3,9,14,22,29 part
    // numbers rather than fields, and the defaults below fill in the rest.
    if (!headed)
      fields = {"", "", std::string(lines[i]), "", "", ""};
    else if (!Fields(lines[i], fields))
      return fail("a quote is left open");
    else if (fields.size() != 6)
      return fail(std::to_string(fields.size()) + " fields, not 6");
    const TicketTyped typed = ReadTicketNumbers(fields[2], fields[3], game);
    if (!typed.error.empty()) return fail(typed.error);
    Ticket ticket{0, fields[1], typed.numbers, next, 0};
    if (!fields[4].empty()) {
      const std::optional<int> from = FirstDrawingFrom(calendar, fields[4]);
      if (!from) return fail("\"" + fields[4] + "\" is not a date YYYY-MM-DD of a drawing");
      ticket.from = *from;
    }
    if (!fields[5].empty()) {
      const char* end = fields[5].data() + fields[5].size();
      const auto [at, error] = std::from_chars(fields[5].data(), end, ticket.drawings);
      // The whole field must be digits: 10x stops before the end, and a minus sign, which
      // from_chars accepts, is caught by the last test.
      if (error != std::errc() || at != end || ticket.drawings < 0)
        return fail("\"" + fields[5] + "\" is not a count of drawings");
    }
    // Checked last, since it judges the ticket with its first drawing and count already filled in.
    if (std::optional<std::string> problem = TicketProblem(game, ticket, calendar.Count()))
      return fail(*problem);
    read.tickets.push_back(std::move(ticket));
  }
  return read;
}
