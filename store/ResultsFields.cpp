#include "store/ResultsFields.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

char SeparatorChar(Separator separator) {
  switch (separator) {
    case Separator::Tab:
      return '\t';
    case Separator::Semicolon:
      return ';';
    case Separator::Pipe:
      return '|';
    case Separator::Comma:
      return ',';
    case Separator::Blanks:
      break;
  }
  return ' ';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A quoted field from `at` (at the opening quote) to after the closing one.
bool ReadQuoted(std::string_view line, std::size_t& at, std::string& field) {
  ++at;
  while (at < line.size()) {
    if (line[at] == '"') {
      if (at + 1 < line.size() && line[at + 1] == '"') {
        field += '"';
        at += 2;
        continue;
      }
      ++at;
      return true;
    }
    field += line[at++];
  }
  return false;
}

constexpr std::array<std::string_view, 3> DateNames{"date", "drawdate", "drawingdate"};
constexpr std::array<std::string_view, 3> AllNumbersNames{"winningnumbers", "numbers", "results"};
constexpr std::array<std::string_view, 6> NumberPrefixes{"n",   "number", "ball",
                                                         "num", "no",     "winningnumber"};
constexpr std::array<std::string_view, 9> BonusNames{"bonus",     "bonusball",  "bonusnumber",
                                                     "powerball", "pb",         "megaball",
                                                     "luckystar", "luckystars", "stars"};
constexpr std::array<std::string_view, 4> BonusPrefixes{"star", "luckystar", "bonus", "b"};
constexpr std::array<std::string_view, 4> DrawingNames{"drawtime", "drawing", "session", "draw"};
constexpr std::array<std::string_view, 3> GameNames{"game", "gamename", "lottery"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view key) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string CountText(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name)
    if (!IsBlank(c)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

constexpr std::string_view OtherGame = ": is this a file of another game?";

std::string CountProblem(const RowRules& rules, std::size_t given, bool bonusColumn) {
  if (rules.defaultWords) return CountText(given, "number") + ", expected five";
  const std::size_t expected =
      static_cast<std::size_t>(rules.numbers + (bonusColumn ? 0 : rules.bonusNumbers));
  return CountText(given, "number") + ", expected " + ExpectedNumbers(rules, bonusColumn) +
         (given > expected ? std::string(OtherGame) : "");
}

}  // namespace

SplitLine SplitFields(std::string_view line, Separator separator, bool wide) {
  SplitLine split;
  const bool blanks = separator == Separator::Blanks;
  const char sep = SeparatorChar(separator);
  std::size_t at = 0;
  auto atSeparator = [&](std::size_t i) {
    if (!blanks) return line[i] == sep;
    if (line[i] == '\t') return true;
    if (line[i] != ' ') return false;
    return !wide || (i + 1 < line.size() && IsBlank(line[i + 1]));
  };
  if (blanks) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return split;
  }
  while (true) {
    std::string field;
    while (at < line.size() && IsBlank(line[at]) && !atSeparator(at)) ++at;
    if (at < line.size() && line[at] == '"') {
      if (!ReadQuoted(line, at, field)) {
        split.problem = "a quote is opened and never closed";
        return split;
      }
      while (at < line.size() && !atSeparator(at)) field += line[at++];
    } else {
      while (at < line.size() && !atSeparator(at)) field += line[at++];
    }
    split.fields.emplace_back(TrimmedBlanks(field));
    if (at >= line.size()) break;
    if (blanks) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      if (at == line.size()) break;
    } else {
      ++at;
    }
  }
  return split;
}

ColumnRole RoleOfColumn(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '#' || c == '_' || c == '.' || c == '-') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  using Kind = ColumnRole::Kind;
  if (IsOneOf(DateNames, key)) return {Kind::Date, 0};
  if (IsOneOf(AllNumbersNames, key)) return {Kind::AllNumbers, 0};
  if (IsOneOf(BonusNames, key)) return {Kind::Bonus, 0};
  if (IsOneOf(GameNames, key)) return {Kind::GameName, 0};
  // "Draw #" numbers the drawings, it does not name the drawing of the day.
  if (IsOneOf(DrawingNames, key) && name.find('#') == std::string_view::npos)
    return {Kind::DrawingOfDay, 0};
  if (key.size() >= 2 && key.back() >= '1' && key.back() <= '0' + MaxDrawn) {
    const std::string_view prefix(key.data(), key.size() - 1);
    const int number = key.back() - '0';
    if (IsOneOf(NumberPrefixes, prefix)) return {Kind::Number, number};
    if (IsOneOf(BonusPrefixes, prefix) && number <= MaxBonus) return {Kind::Bonus, number};
  }
  return {};
}

RowRules RowRules::Of(const Game& game) {
  RowRules rules;
  rules.numbers = game.numbers;
  rules.of = game.of;
  rules.bonusNumbers = game.bonusNumbers;
  rules.bonusOf = game.bonusOf;
  rules.severalDrawings =
      std::any_of(game.periods.begin(), game.periods.end(),
                  [](const SchedulePeriod& p) { return p.drawings.size() > 1; });
  rules.defaultWords = IsLittleLotto(game);
  rules.nameKey = NameKey(game.name);
  rules.idKey = NameKey(game.id);
  return rules;
}

bool NamesTheGame(const RowRules& rules, std::string_view text) {
  const std::string key = NameKey(text);
  return key.empty() || key == rules.nameKey || key == rules.idKey;
}

bool IsRead(const RowRules& rules, const ColumnRole& role) {
  if (role.kind == ColumnRole::Kind::Bonus) return rules.bonusNumbers > 0;
  if (role.kind == ColumnRole::Kind::DrawingOfDay) return rules.severalDrawings;
  if (role.kind == ColumnRole::Kind::Number) return role.number <= MaxDrawn;
  return true;
}

bool IsIgnoredLine(std::string_view line) {
  line = TrimmedBlanks(line);
  if (line.empty() || line.front() == '#') return true;
  // A spreadsheet's row of empty cells.
  if (line.find_first_not_of(",;|\t \"") == std::string_view::npos) return true;
  int marks = 0;
  for (char c : line) {
    if (c == '-' || c == '=')
      ++marks;
    else if (c != '+' && c != '|' && c != ':' && !IsBlank(c))
      return false;
  }
  return marks >= 3;
}

std::optional<int> ReadNumber(std::string_view text) {
  text = TrimmedBlanks(text);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<std::string_view> SplitNumbers(std::string_view text) {
  std::vector<std::string_view> parts;
  constexpr std::size_t None = std::string_view::npos;
  std::size_t start = None;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    const bool sign = c == '-' && start == None && i + 1 < text.size() && IsDigit(text[i + 1]);
    const bool separator =
        !sign && (IsBlank(c) || c == '-' || c == '|' || c == ',' || c == ';' || i == text.size());
    if (!separator) {
      if (start == None) start = i;
      continue;
    }
    if (start != None) parts.push_back(text.substr(start, i - start));
    start = None;
  }
  return parts;
}

std::string ExpectedNumbers(const RowRules& rules, bool bonusColumn) {
  const std::string k = std::to_string(rules.numbers);
  if (rules.bonusNumbers == 0 || bonusColumn) return k;
  return std::to_string(rules.numbers + rules.bonusNumbers) + " (" + k + " and " +
         (rules.bonusNumbers == 1 ? "the bonus number" : "2 bonus numbers") + ")";
}

NumbersRead ReadDrawNumbers(const RowRules& rules, std::span<const std::string_view> texts,
                            std::span<const std::string_view> bonusTexts, bool bonusColumn) {
  NumbersRead read;
  const auto k = static_cast<std::size_t>(rules.numbers);
  const auto b = static_cast<std::size_t>(rules.bonusNumbers);
  if (texts.size() != k + (bonusColumn ? 0 : b)) {
    read.problem = CountProblem(rules, texts.size(), bonusColumn);
    return read;
  }
  if (bonusColumn && bonusTexts.size() != b) {
    read.problem = CountText(bonusTexts.size(), "bonus number") + ", expected " +
                   std::to_string(b) + " in the bonus column" + (b == 1 ? "" : "s") +
                   (bonusTexts.size() > b ? std::string(OtherGame) : "");
    return read;
  }
  const std::span<const std::string_view> bonus = bonusColumn ? bonusTexts : texts.subspan(k);
  read.draw = EmptyDraw(rules.numbers, rules.bonusNumbers);
  for (std::size_t i = 0; i < k; ++i) {
    const std::optional<int> value = ReadNumber(texts[i]);
    if (value && *value > rules.of && !rules.defaultWords) {
      read.problem = std::to_string(*value) + " is not one of 1.." + std::to_string(rules.of) +
                     std::string(OtherGame);
      return read;
    }
    if (!value || *value < 1 || *value > rules.of) {
      read.problem = "number " + std::to_string(i + 1) + " is " +
                     QuotedText(TrimmedBlanks(texts[i])) + ", expected a whole number from 1 to " +
                     std::to_string(rules.of);
      return read;
    }
    read.draw.numbers[i] = static_cast<std::uint8_t>(*value);
  }
  std::sort(read.draw.numbers.begin(), read.draw.numbers.begin() + read.draw.count);
  for (std::size_t i = 1; i < k; ++i)
    if (read.draw.numbers[i] == read.draw.numbers[i - 1]) {
      read.problem = "the number " + std::to_string(read.draw.numbers[i]) +
                     " appears more than once, expected " +
                     (rules.defaultWords ? std::string("five") : std::to_string(k)) +
                     " different numbers";
      return read;
    }
  const int highest = rules.bonusOf == 0 ? rules.of : rules.bonusOf;
  for (std::size_t i = 0; i < b; ++i) {
    const std::optional<int> value = ReadNumber(bonus[i]);
    if (value && *value > highest) {
      read.problem = "the bonus number " + std::to_string(*value) + " is not one of 1.." +
                     std::to_string(highest) + std::string(OtherGame);
      return read;
    }
    if (!value || *value < 1) {
      read.problem = "the bonus number is " + QuotedText(TrimmedBlanks(bonus[i])) +
                     ", expected a whole number from 1 to " + std::to_string(highest);
      return read;
    }
    read.draw.bonus[i] = static_cast<std::uint8_t>(*value);
    if (rules.bonusOf == 0 && read.draw.Contains(*value)) {
      read.problem = "the bonus number " + std::to_string(*value) +
                     " is one of the numbers drawn, expected another number besides them";
      return read;
    }
    if (i == 1 && read.draw.bonus[0] == read.draw.bonus[1]) {
      read.problem = "the bonus number " + std::to_string(*value) +
                     " appears twice, expected two different bonus numbers";
      return read;
    }
  }
  return read;
}

NumbersRead ReadAllNumbers(const RowRules& rules, std::string_view text,
                           std::span<const std::string_view> bonus, bool bonusColumn) {
  const std::vector<std::string_view> parts = SplitNumbers(text);
  const std::size_t expected =
      static_cast<std::size_t>(rules.numbers + (bonusColumn ? 0 : rules.bonusNumbers));
  if (parts.size() == expected) return ReadDrawNumbers(rules, parts, bonus, bonusColumn);
  NumbersRead read;
  read.problem = "the numbers " + QuotedText(TrimmedBlanks(text)) + " hold " +
                 CountText(parts.size(), "number") + ", expected " +
                 (rules.defaultWords ? std::string("five")
                                     : ExpectedNumbers(rules, bonusColumn) +
                                           (parts.size() > expected ? std::string(OtherGame) : ""));
  return read;
}

std::vector<std::string> WithoutTrailingEmpty(std::vector<std::string> fields) {
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}
