#pragma once

#include <string>
#include <vector>

#include "store/ResultsFields.h"
#include "store/RowRead.h"

// The rows of month, day and year as numbers of their own, then the numbers
// ("2 26 1997 6 9 19 24 26"), after an optional field of the game's name.

// Whether the fields make such a row of the game's numbers (and its bonus numbers).
bool IsMonthDayYear(const std::vector<std::string>& fields, const RowRules& rules);
// The row such fields give; its date is read from them, not from the text of a date.
RowRead ReadMonthDayYear(std::vector<std::string> fields, const RowRules& rules);
