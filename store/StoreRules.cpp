#include "store/StoreRules.h"

#include "history/DrawHistory.h"
#include "store/HistoryFile.h"

bool IsValidDraw(const Draw& draw) {
  if (draw.numbers[0] < 1 || draw.numbers[4] > 30) return false;
  for (int k = 1; k < 5; ++k)
    if (draw.numbers[k - 1] >= draw.numbers[k]) return false;
  return true;
}

std::optional<Draw> DrawFromNumbers(const std::array<std::int64_t, 5>& numbers) {
  Draw draw;
  for (int k = 0; k < 5; ++k) {
    if (numbers[k] < 1 || numbers[k] > 30) return std::nullopt;
    draw.numbers[k] = static_cast<std::uint8_t>(numbers[k]);
  }
  if (!IsValidDraw(draw)) return std::nullopt;
  return draw;
}

std::string NumbersText(const std::array<std::int64_t, 5>& numbers) {
  std::string text;
  for (int k = 0; k < 5; ++k) text += (k ? ", " : "") + std::to_string(numbers[k]);
  return text;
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
    std::array<std::int64_t, 5> numbers{};
    for (int k = 0; k < 5; ++k) numbers[k] = archive[index].numbers[k];
    return "the draw at index " + std::to_string(index) + " has " + NumbersText(numbers) +
           "; expected five different numbers 1..30 in ascending order.";
  }
  return std::nullopt;
}
