#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"
#include "history/GameCalendar.h"

// One drawing of a results file.
struct ResultsRow {
  int index = 0;  // its drawing's index in the calendar read by
  Draw draw;
  int line = 0;
};

struct ResultsRead {
  std::vector<ResultsRow> rows;  // by draw index, each drawing once
  int drawingsRead = 0;          // rows read, a drawing given twice counted twice
  int repeats = 0;               // drawings given again with the same numbers
  int otherGameRows = 0;         // rows whose game column names another game, skipped
  // "FILE:LINE: what is wrong, what was expected", in line order; only the first
  // KeptProblems are kept, problemCount counts them all.
  std::vector<std::string> problems;
  int problemCount = 0;
  bool unread = false;  // the file itself could not be read (or is not a file)
  bool Ok() const { return problemCount == 0; }
};

inline constexpr std::size_t KeptProblems = 1000;
// Far more than the results of every drawing the calendar holds, in any shape.
inline constexpr std::size_t MaximumResultsBytes = 32u << 20;
// The path that stands for standard input.
inline constexpr std::string_view StandardInputName = "-";

// Reads the results files that lottery sites, open-data portals and spreadsheets
// give: separated by commas, semicolons, tabs, pipes or aligned blanks, with or
// without a header row, dates in the usual forms, rows in any order; or a JSON
// array of objects. The history may begin at any drawing of the calendar, but
// every date must be a drawing of it, and none may be left out between the first
// and the last.
//
// Each drawing is the game's k different numbers of 1..N, and its bonus numbers:
// from columns named as a bonus (bonus, bonus ball, powerball, pb, mega ball, star 1,
// star 2, lucky star, lucky star 1, lucky star 2), else as the last numbers of the
// row. A bonus column of a game without a bonus is not read.
//
// A game drawn more than once a day reads the drawing of the day from a column
// named draw time, drawing, session or draw, from a field after the date in a file
// without a header, or from a time written with the date: a name of the schedule
// (Midday, any case), its first letter (M), or a time (12:40, 9:22 PM) that stands
// for the drawings in the order of the day. Without any of them, the rows of a date
// are its drawings in the file's order only when the file gives that date as many
// rows as it has drawings and lists its dates oldest or newest first; else each
// such row is a problem that asks for the column. ResultsDrawings.h tells the rules.
//
// Rows whose game column (game, game name, lottery) names neither the game's name
// nor its id, case and blanks aside, are skipped and counted.
ResultsRead ReadResults(std::string_view text, std::string_view sourceName,
                        const GameCalendar& calendar = *LittleLottoCalendar());

// Reads at most MaximumResultsBytes of the file (of standard input for "-"); messages
// name it `sourceName`, or its path ("standard input"). Only a regular file is read.
ResultsRead ReadResultsFile(const std::string& path, const std::string& sourceName = {},
                            const GameCalendar& calendar = *LittleLottoCalendar());

// The first `shown` problems, one a line, and how many more there are.
std::string ProblemsText(const ResultsRead& read, std::size_t shown = 10);
