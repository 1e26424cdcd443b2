#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawDayLookup.h"
#include "store/ResultsFields.h"

// How the rows of a results file are laid out, found from its header row or its first row.
struct ResultsLayout {
  enum class Shape { Header, DateFirst, EightNumbers };
  Shape shape = Shape::DateFirst;
  Separator separator = Separator::Comma;
  std::vector<ColumnRole> columns;  // of the header row
  int headerLine = 0;
  std::size_t firstRow = 0;  // the index of the first row among the file's lines
};

// A row as read, before its date is looked up in the calendar.
struct RowRead {
  std::string dateText;
  std::optional<CivilDate> date;  // for month, day, year rows
  Draw draw;
  std::string problem;
};

// A header row that names a date column and the numbers.
std::optional<ResultsLayout> HeaderLayout(std::string_view line);
// A first row that begins with a date, or of month, day, year and the five numbers.
std::optional<ResultsLayout> RowLayout(std::string_view line);
// Why a line gives no layout: the columns found and those needed.
std::string UnreadableLine(std::string_view line);

RowRead ReadRow(const ResultsLayout& layout, std::string_view line);
