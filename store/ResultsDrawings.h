#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/DrawDayLookup.h"
#include "history/GameCalendar.h"

// A row of a results file as the drawing of its day is told for it.
struct DatedRow {
  CivilDate date;
  std::optional<std::string> drawing;  // the drawing-of-the-day field, where the row has one
  int minutes = -1;                    // the time of day written with the date, -1 for none
};

// Which drawing of its day a row is, or why that cannot be told.
struct DrawingOfRow {
  int drawing = 0;
  std::string problem;
};

// The drawing of the day of each row, for a day with more than one drawing (0 for a day
// with one). A row names it by the schedule's name ("Evening", any case), its first letter
// ("E") or a time of day ("21:22", "9:22 PM", or a time other than midnight written with
// the date); a field of digits only numbers the draw and names no drawing. Times are the drawings
// in the order of the day: those of the row's date when the file gives that date as many different
// times as it has drawings, else the file's times when it gives as many in all; else the time is a
// problem. A row that names no drawing is taken in the file's order of the rows of its date (first
// the first drawing in a file oldest first, first the last drawing in one newest first) only when
// those rows are as many as the drawings of the date and the file is in the order of its dates;
// else it is a problem that asks for a column naming the drawing.
std::vector<DrawingOfRow> DrawingsOfRows(const std::vector<DatedRow>& rows,
                                         const GameCalendar& calendar);
