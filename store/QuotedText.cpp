#include "store/QuotedText.h"

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string QuotedText(std::string_view text) {
  constexpr std::size_t Shown = 60;
  std::string quoted = "\"";
  quoted += text.substr(0, Shown);
  if (text.size() > Shown) quoted += "...";
  return quoted + "\"";
}
