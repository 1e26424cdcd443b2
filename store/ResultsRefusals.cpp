#include "store/ResultsRefusals.h"

#include <array>

#include "store/QuotedText.h"

namespace {

struct Signature {
  std::string_view bytes;
  std::string_view kind;
};

// A zip file (.xlsx, .ods) and an OLE compound file (.xls).
constexpr std::array<Signature, 2> Spreadsheets{
    Signature{std::string_view("PK\x03\x04", 4), "a zip file, as .xlsx and .ods files are"},
    Signature{std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), "an .xls file"}};

}  // namespace

std::optional<std::string> SpreadsheetFileProblem(std::string_view text) {
  for (const Signature& signature : Spreadsheets)
    if (text.starts_with(signature.bytes))
      return "a spreadsheet's own file (" + std::string(signature.kind) +
             "), not text; save it from the spreadsheet as CSV and read that file";
  return std::nullopt;
}

// The digits a line ends in, blanks and quotes aside.
static std::string_view LastNumber(std::string_view line) {
  while (!line.empty() && (line.back() == '"' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  std::size_t digits = 0;
  while (digits < line.size() && line[line.size() - 1 - digits] >= '0' &&
         line[line.size() - 1 - digits] <= '9')
    ++digits;
  return line.substr(line.size() - digits);
}

std::size_t LastNumberDigits(std::string_view line) {
  return LastNumber(line).size();
}

bool WritesPaddedNumber(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = start;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    const bool field =
        (start == 0 || line[start - 1] == ',' || line[start - 1] == ';' || line[start - 1] == ' ' ||
         line[start - 1] == '\t' || line[start - 1] == '"') &&
        (end == line.size() || line[end] == ',' || line[end] == ';' || line[end] == ' ' ||
         line[end] == '\t' || line[end] == '"' || line[end] == '\r');
    if (field && end - start >= 2 && line[start] == '0') return true;
    start = end == start ? start + 1 : end;
  }
  return false;
}

std::string CutOffLastLineProblem(std::string_view line) {
  return "the last number " + QuotedText(LastNumber(line)) +
         " has fewer digits than the last number of every other row, and the file has no "
         "newline after it: is the last line cut off? Expected the whole line (or a newline "
         "after it, if it is whole)";
}
