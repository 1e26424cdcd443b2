#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/Draw.h"
#include "history/Game.h"
#include "store/QuotedText.h"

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
// The fields without the empty ones at the end of the row (a spreadsheet's ",,,").
std::vector<std::string> WithoutTrailingEmpty(std::vector<std::string> fields);

// What a column of a header row holds.
struct ColumnRole {
  enum class Kind { Other, Date, Number, AllNumbers, Bonus, DrawingOfDay, GameName };
  Kind kind = Kind::Other;
  int number = 0;  // 1..7 for Number; 1 or 2 for a numbered Bonus, 0 for the next one
};

// By its name, case, blanks, '#', '_', '.', '-' and '/' ignored.
ColumnRole RoleOfColumn(std::string_view name);

// A game's rules as the rows of a results file are read by them.
struct RowRules {
  int numbers = DefaultDrawn;
  int of = DefaultHighest;
  int bonusNumbers = 0;
  int bonusOf = 0;               // 0 for one more from the main pool
  bool severalDrawings = false;  // some day of the schedule has more than one drawing
  bool defaultWords = true;      // the default game's messages, worded as they always were
  std::string nameKey, idKey;    // the game's name and id, small letters without blanks
  static RowRules Of(const Game& game);
};

// Whether a game-name field names the game, by its name or its id, case and blanks
// ignored; an empty field names no other game.
bool NamesTheGame(const RowRules& rules, std::string_view text);

// Whether a column of that role is read for the game: a bonus column only for a game with
// a bonus, a drawing-of-the-day column only for a game drawn more than once a day.
bool IsRead(const RowRules& rules, const ColumnRole& role);

// A blank, comment ('#') or rule line (dashes under a header).
bool IsIgnoredLine(std::string_view line);

// A whole number, leading zeros allowed, of at most six digits; no sign.
std::optional<int> ReadNumber(std::string_view text);

// The numbers of one field, separated by blanks, '-', '|', ',' or ';'; a '-' before a
// digit that follows no number is a sign, so that "-9" stays a field of its own.
std::vector<std::string_view> SplitNumbers(std::string_view text);

// A drawing's numbers as results files write them; the problem says what is wrong.
struct NumbersRead {
  Draw draw;
  std::string problem;
};
// The game's numbers, and its bonus numbers from `bonus` when the file has a bonus column
// (`bonusColumn`), else as the last of `numbers`.
NumbersRead ReadDrawNumbers(const RowRules& rules, std::span<const std::string_view> numbers,
                            std::span<const std::string_view> bonus = {}, bool bonusColumn = false);
// All of them in one field.
NumbersRead ReadAllNumbers(const RowRules& rules, std::string_view text,
                           std::span<const std::string_view> bonus = {}, bool bonusColumn = false);
// How many numbers a row of the game gives, as "5" or "6 (5 and the bonus number)".
std::string ExpectedNumbers(const RowRules& rules, bool bonusColumn);
