#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawDayLookup.h"
#include "store/ResultsFields.h"
#include "store/RowRead.h"

// How the rows of a results file are laid out, found from its header row or its first row.
struct ResultsLayout {
  enum class Shape { Header, DateFirst, MonthDayYear };
  Shape shape = Shape::DateFirst;
  Separator separator = Separator::Comma;
  std::vector<ColumnRole> columns;  // of the header row
  int headerLine = 0;
  std::size_t firstRow = 0;  // the index of the first row among the file's lines
};

// One field of a row and the role of its column, as a header row or a JSON member names it.
struct Cell {
  ColumnRole role;
  std::string_view text;  // in the row's fields
};

// The row the cells give: the first cell of each role counts.
RowRead RowOfCells(const std::vector<Cell>& cells, const RowRules& rules);

// A header row that names a date column and the numbers.
std::optional<ResultsLayout> HeaderLayout(std::string_view line, const RowRules& rules);
// A first row that begins with a date, or of month, day, year and the numbers.
std::optional<ResultsLayout> RowLayout(std::string_view line, const RowRules& rules);
// Why a line gives no layout: the columns found and those needed.
std::string UnreadableLine(std::string_view line, const RowRules& rules);

RowRead ReadRow(const ResultsLayout& layout, std::string_view line, const RowRules& rules);
