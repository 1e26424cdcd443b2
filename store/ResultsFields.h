#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"

// How the fields of a results line are separated.
enum class Separator { Tab, Semicolon, Pipe, Comma, Blanks };

// The separators in the order a line is tried with them: a separator that a
// date or a column name can hold comes after those that neither can.
inline constexpr Separator SeparatorsToTry[] = {
    Separator::Tab, Separator::Semicolon, Separator::Pipe, Separator::Comma, Separator::Blanks};

struct SplitLine {
  std::vector<std::string> fields;  // trimmed, quotes removed
  std::string problem;              // an unclosed quote
};

// Quoted fields may hold the separator; "" inside quotes is one quote. With
// Blanks, `wide` splits only at runs of two or more blanks or at tabs, so that
// column names of several words stay whole.
SplitLine SplitFields(std::string_view line, Separator separator, bool wide = false);

// What a column of a header row holds.
struct ColumnRole {
  enum class Kind { Other, Date, Number, AllNumbers };
  Kind kind = Kind::Other;
  int number = 0;  // 1..5 for Number
};

// By its name, case, blanks, '#', '_', '.' and '-' ignored.
ColumnRole RoleOfColumn(std::string_view name);

// A blank, comment ('#') or rule line (dashes under a header).
bool IsIgnoredLine(std::string_view line);

// One number of a drawing: a whole number 1..30, leading zeros allowed.
std::optional<int> ReadNumber(std::string_view text);

// Five numbers as results files write them; the problem says what is wrong.
struct NumbersRead {
  Draw draw;
  std::string problem;
};
NumbersRead ReadFiveNumbers(const std::vector<std::string_view>& texts);
// All five in one field, separated by blanks, '-', '|', ',' or ';'.
NumbersRead ReadAllNumbers(std::string_view text);

// "\"text\"", cut to a readable length.
std::string QuotedText(std::string_view text);
