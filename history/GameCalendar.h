#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawDayLookup.h"
#include "history/Game.h"

// Every drawing a game's schedule holds, from its first to the calendar's end
// on December 31, 2099, in order: index 0 is the game's first drawing. The
// whole list is made once, so that a drawing's date is one look-up however
// long the history.
class GameCalendar {
 public:
  explicit GameCalendar(Game game);

  const Game& Rules() const { return game_; }
  // How many drawings the schedule holds up to the calendar's end.
  int Count() const { return static_cast<int>(drawings_.size()); }

  CivilDate DateOf(int index) const;
  // Which drawing of its day the drawing is (0 for the first), and how many that day has.
  int DrawingOfDay(int index) const;
  int DrawingsThatDay(int index) const;
  // Its name in the schedule ("Evening"), empty for a game drawn once a day.
  const std::string& DrawingName(int index) const;
  // The date the views show: weekday, day, month and year; and which drawing of the day.
  DrawDate DateOfDraw(int index) const;

  // What the schedule holds on a day; the index of `drawing` of the day when it is drawn
  // then. lastIndex bounds the answer as LookUpDrawDay's does.
  DrawDay LookUp(const CivilDate& date, int drawing, int lastIndex) const;
  // The index of the first drawing on or after the date, Count() after the last.
  int FirstOnOrAfter(const CivilDate& date) const;
  // The drawing names of the period holding `date`.
  const std::vector<std::string>& DrawingsOfPeriodAt(const CivilDate& date) const;

 private:
  const SchedulePeriod& PeriodAt(long days) const;
  bool IsSkipped(const CivilDate& date) const;

  Game game_;
  // Day number since 1970-01-01 times 8 plus the drawing of the day, by index.
  std::vector<std::int32_t> drawings_;
};

// The calendar of the default game, made once.
const std::shared_ptr<const GameCalendar>& LittleLottoCalendar();
// A calendar for a game: the default one's for Little Lotto's rules.
std::shared_ptr<const GameCalendar> CalendarFor(const Game& game);

// "YYYY-MM-DD".
std::string IsoDate(const CivilDate& date);
// "YYYY-MM-DD" of a real day from year 1 on; nothing for anything else.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
