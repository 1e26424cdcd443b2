#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"
#include "history/GameCalendar.h"

// One drawing of a results file.
struct ResultsRow {
  int index = 0;  // its draw index in the calendar
  Draw draw;
  int line = 0;
};

struct ResultsRead {
  std::vector<ResultsRow> rows;  // by draw index, each drawing once
  int drawingsRead = 0;          // rows read, a drawing given twice counted twice
  int repeats = 0;               // drawings given again with the same numbers
  int otherGameRows = 0;         // rows naming another game, skipped
  // "FILE:LINE: what is wrong, what was expected", in line order; only the first
  // KeptProblems are kept, problemCount counts them all.
  std::vector<std::string> problems;
  int problemCount = 0;
  bool Ok() const { return problemCount == 0; }
};

inline constexpr std::size_t KeptProblems = 1000;
// Far more than the results of every drawing the calendar holds, in any shape.
inline constexpr std::size_t MaximumResultsBytes = 32u << 20;

// Reads the results files that lottery sites, open-data portals and spreadsheets
// give: separated by commas, semicolons, tabs, pipes or aligned blanks, with or
// without a header row, dates in the usual forms, rows in any order; or a JSON
// array of objects. Every date must be a drawing of the calendar, every drawing
// five different numbers 1..30, and none may be left out between the first and
// the last.
ResultsRead ReadResults(std::string_view text, std::string_view sourceName,
                        const GameCalendar& calendar = *LittleLottoCalendar());

// Reads at most MaximumResultsBytes of the file; messages name it `sourceName`, or its path.
ResultsRead ReadResultsFile(const std::string& path, const std::string& sourceName = {},
                            const GameCalendar& calendar = *LittleLottoCalendar());

// The first `shown` problems, one a line, and how many more there are.
std::string ProblemsText(const ResultsRead& read, std::size_t shown = 10);
