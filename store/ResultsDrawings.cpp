#include "store/ResultsDrawings.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "store/ResultsDate.h"
#include "store/ResultsFields.h"

namespace {

constexpr std::string_view AskForColumn =
    "; expected a column naming the drawing (draw time, drawing or session)";

// Small letters, without blanks, '-', '_' or '.': "Mid-Day" is "midday".
std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '-' && c != '_' && c != '.')
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "Midday and Evening", or "or" for the choices of a message.
std::string Listed(const std::vector<std::string>& names, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " " + std::string(last) + " " : ", ") + names[i];
  return text;
}

// The drawing a name or a first letter stands for, or -1.
int NamedDrawing(const std::vector<std::string>& names, std::string_view text) {
  const std::string key = Lower(text);
  int byLetter = -1, letters = 0;
  for (std::size_t d = 0; d < names.size(); ++d) {
    const std::string name = Lower(names[d]);
    if (key == name) return static_cast<int>(d);
    if (key.size() == 1 && !name.empty() && name[0] == key[0]) {
      byLetter = static_cast<int>(d);
      ++letters;
    }
  }
  return letters == 1 ? byLetter : -1;
}

std::string TimeText(int minutes) {
  const std::string m = std::to_string(minutes % 60);
  return std::to_string(minutes / 60) + ":" + (m.size() < 2 ? "0" : "") + m;
}

// The drawings of the day the calendar holds on a date, in the order of the day.
std::vector<int> DrawingsOn(const GameCalendar& calendar, const CivilDate& date) {
  std::vector<int> drawings;
  for (int i = calendar.FirstOnOrAfter(date); i < calendar.Count() && calendar.DateOf(i) == date;
       ++i)
    drawings.push_back(calendar.DrawingOfDay(i));
  return drawings;
}

void TellTimes(const std::vector<DatedRow>& rows, const GameCalendar& calendar,
               const std::vector<int>& minutes, std::vector<DrawingOfRow>& result) {
  std::map<long, std::vector<int>> ofDay;
  std::vector<int> ofFile;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (minutes[i] >= 0) {
      ofDay[DaysFromCivil(rows[i].date)].push_back(minutes[i]);
      ofFile.push_back(minutes[i]);
    }
  auto distinct = [](std::vector<int>& times) {
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
  };
  distinct(ofFile);
  for (auto& [day, times] : ofDay) distinct(times);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (minutes[i] < 0) continue;
    const std::vector<std::string>& names = calendar.DrawingsOfPeriodAt(rows[i].date);
    const std::vector<int>& own = ofDay[DaysFromCivil(rows[i].date)];
    const std::vector<int>* order = own.size() == names.size()      ? &own
                                    : ofFile.size() == names.size() ? &ofFile
                                                                    : nullptr;
    if (order == nullptr) {
      result[i].problem =
          "the time " + TimeText(minutes[i]) + " cannot be told for one of the drawings " +
          Listed(names, "and") + ": the file gives " +
          (ofFile.size() == 1 ? std::string("no other time")
                              : std::to_string(ofFile.size()) + " different times") +
          " of day; expected the drawing's name";
      continue;
    }
    result[i].drawing =
        static_cast<int>(std::find(order->begin(), order->end(), minutes[i]) - order->begin());
  }
}

void TellUnnamed(const std::vector<DatedRow>& rows, const GameCalendar& calendar,
                 const std::vector<std::size_t>& unnamed, std::vector<DrawingOfRow>& result) {
  bool ascending = true, descending = true;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const long before = DaysFromCivil(rows[i - 1].date), day = DaysFromCivil(rows[i].date);
    ascending = ascending && before <= day;
    descending = descending && before >= day;
  }
  std::map<long, std::vector<std::size_t>> ofDay;
  for (std::size_t i : unnamed) ofDay[DaysFromCivil(rows[i].date)].push_back(i);
  for (const auto& [day, group] : ofDay) {
    const CivilDate& date = rows[group.front()].date;
    const std::vector<int> held = DrawingsOn(calendar, date);
    // A day without drawings is told as such when the date is looked up.
    if (held.empty()) continue;
    if (group.size() == held.size() && (ascending || descending)) {
      for (std::size_t j = 0; j < group.size(); ++j)
        result[group[j]].drawing = held[ascending ? j : held.size() - 1 - j];
      continue;
    }
    std::vector<std::string> names;
    for (int d : held)
      names.push_back(calendar.DrawingsOfPeriodAt(date)[static_cast<std::size_t>(d)]);
    const std::string problem =
        group.size() != held.size()
            ? "the date " + IsoText(date) + " has " + std::to_string(held.size()) +
                  (held.size() == 1 ? " drawing (" : " drawings (") + Listed(names, "and") +
                  "), and the file gives " + std::to_string(group.size()) +
                  (group.size() == 1 ? " row" : " rows") + " of it without naming the drawing" +
                  std::string(AskForColumn)
            : "the rows of " + IsoText(date) + " do not name their drawings (" +
                  Listed(names, "and") + "), and the file's rows are in no order of dates" +
                  std::string(AskForColumn);
    for (std::size_t i : group) result[i].problem = problem;
  }
}

}  // namespace

std::vector<DrawingOfRow> DrawingsOfRows(const std::vector<DatedRow>& rows,
                                         const GameCalendar& calendar) {
  std::vector<DrawingOfRow> result(rows.size());
  std::vector<int> minutes(rows.size(), -1);
  std::vector<std::size_t> unnamed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& names = calendar.DrawingsOfPeriodAt(rows[i].date);
    if (names.size() < 2) continue;
    if (!rows[i].drawing || ReadNumber(*rows[i].drawing)) {
      if (rows[i].minutes > 0)
        minutes[i] = rows[i].minutes;
      else
        unnamed.push_back(i);
      continue;
    }
    const std::string& text = *rows[i].drawing;
    if (const int named = NamedDrawing(names, text); named >= 0) {
      result[i].drawing = named;
    } else if (const std::optional<int> time = ReadTimeOfDay(text)) {
      minutes[i] = *time;
    } else {
      std::vector<std::string> letters;
      for (const std::string& name : names) letters.push_back(name.substr(0, 1));
      result[i].problem = (Lower(text).empty() ? std::string("the drawing of the day is not given")
                                               : "the drawing " + QuotedText(text) +
                                                     " is none of the day's drawings") +
                          ", expected " + Listed(names, "or") + " (" + Listed(letters, "or") +
                          ") or the time of the drawing";
    }
  }
  TellTimes(rows, calendar, minutes, result);
  TellUnnamed(rows, calendar, unnamed, result);
  return result;
}
