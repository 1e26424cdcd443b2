#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Why a file is a spreadsheet's own (binary) file rather than its results as text, if it is.
std::optional<std::string> SpreadsheetFileProblem(std::string_view text);

// The digits a results line ends in ("30" of "...,27,30"), blanks and quotes aside; 0 when
// it ends in none.
std::size_t LastNumberDigits(std::string_view line);
// Whether a line writes a number with a leading zero ("07"): a file that does
// pads every number, and only there does a short last number say it was cut.
bool WritesPaddedNumber(std::string_view line);

// What is wrong with the file's last line, which has no newline after it, when its last
// number has fewer digits than every other row's: likely the file was cut off inside it.
std::string CutOffLastLineProblem(std::string_view line);
