#pragma once

#include <optional>
#include <string>

#include "history/Draw.h"
#include "history/DrawDayLookup.h"
#include "store/ResultsFields.h"

// A row as read, before its date is looked up in the calendar.
struct RowRead {
  std::string dateText;
  std::optional<CivilDate> date;  // for month, day, year rows
  Draw draw;
  std::string problem;
  std::optional<std::string> drawing;  // the drawing of the day, where the row names it
  std::optional<std::string> game;     // the game's name, where the file has a column for it

  void SetNumbers(const NumbersRead& read) {
    draw = read.draw;
    problem = read.problem;
  }
};
