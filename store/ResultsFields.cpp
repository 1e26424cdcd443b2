#include "store/ResultsFields.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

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
    split.fields.emplace_back(Trimmed(field));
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
  if (std::find(DateNames.begin(), DateNames.end(), key) != DateNames.end())
    return {ColumnRole::Kind::Date, 0};
  if (std::find(AllNumbersNames.begin(), AllNumbersNames.end(), key) != AllNumbersNames.end())
    return {ColumnRole::Kind::AllNumbers, 0};
  if (key.size() >= 2 && key.back() >= '1' && key.back() <= '5') {
    const std::string_view prefix(key.data(), key.size() - 1);
    if (std::find(NumberPrefixes.begin(), NumberPrefixes.end(), prefix) != NumberPrefixes.end())
      return {ColumnRole::Kind::Number, key.back() - '0'};
  }
  return {};
}

bool IsIgnoredLine(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || line.front() == '#') return true;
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
  text = Trimmed(text);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (!IsDrawNumber(value)) return std::nullopt;
  return value;
}

NumbersRead ReadFiveNumbers(const std::vector<std::string_view>& texts) {
  NumbersRead read;
  if (texts.size() != 5) {
    read.problem = std::to_string(texts.size()) + (texts.size() == 1 ? " number" : " numbers") +
                   ", expected five";
    return read;
  }
  for (std::size_t k = 0; k < 5; ++k) {
    const std::optional<int> value = ReadNumber(texts[k]);
    if (!value) {
      read.problem = "number " + std::to_string(k + 1) + " is " + QuotedText(Trimmed(texts[k])) +
                     ", expected a whole number from 1 to 30";
      return read;
    }
    read.draw.numbers[k] = static_cast<std::uint8_t>(*value);
  }
  std::sort(read.draw.numbers.begin(), read.draw.numbers.begin() + read.draw.count);
  for (std::size_t k = 1; k < 5; ++k)
    if (read.draw.numbers[k] == read.draw.numbers[k - 1]) {
      read.problem = "the number " + std::to_string(read.draw.numbers[k]) +
                     " appears more than once, expected five different numbers";
      return read;
    }
  return read;
}

NumbersRead ReadAllNumbers(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  auto isSeparator = [](char c) {
    return IsBlank(c) || c == '-' || c == '|' || c == ',' || c == ';';
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isSeparator(text[i])) continue;
    if (i > start) parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  if (parts.size() == 5) return ReadFiveNumbers(parts);
  NumbersRead read;
  read.problem = "the numbers " + QuotedText(Trimmed(text)) + " hold " +
                 std::to_string(parts.size()) + (parts.size() == 1 ? " number" : " numbers") +
                 ", expected five";
  return read;
}

std::string QuotedText(std::string_view text) {
  constexpr std::size_t Shown = 60;
  std::string quoted = "\"";
  quoted += text.substr(0, Shown);
  if (text.size() > Shown) quoted += "...";
  return quoted + "\"";
}
