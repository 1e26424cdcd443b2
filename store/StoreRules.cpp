#include "store/StoreRules.h"

#include "history/DrawHistory.h"
#include "store/HistoryFile.h"

std::optional<Draw> DrawFromNumbers(const std::array<std::int64_t, 5>& numbers) {
  Draw draw;
  for (int k = 0; k < 5; ++k) {
    if (!IsDrawNumber(numbers[k])) return std::nullopt;
    draw.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  }
  if (!IsValidDraw(draw)) return std::nullopt;
  return draw;
}

std::optional<std::string> CheckArchive(const std::vector<Draw>& archive) {
  if (archive.size() < MinimumDrawCount)
    return "the history has " + std::to_string(archive.size()) + " draws; at least " +
           std::to_string(MinimumDrawCount) + " are needed.";
  if (archive.size() > MaximumDrawCount)
    return "the history has " + std::to_string(archive.size()) + " draws; at most " +
           std::to_string(MaximumDrawCount) + " are allowed.";
  for (std::size_t index = 0; index < archive.size(); ++index) {
    if (IsValidDraw(archive[index])) continue;
    return "the draw at index " + std::to_string(index) + " has " + NumbersText(archive[index]) +
           "; expected " + std::string(DrawRule) + ".";
  }
  return std::nullopt;
}
