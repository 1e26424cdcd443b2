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

std::optional<Draw> GameDrawFromNumbers(const Game& game, std::span<const std::int64_t> numbers) {
  if (numbers.size() != static_cast<std::size_t>(game.numbers + game.bonusNumbers))
    return std::nullopt;
  Draw draw = EmptyDraw(game.numbers, game.bonusNumbers);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (numbers[k] < 1 || numbers[k] > MaxNumber) return std::nullopt;
    const auto value = static_cast<std::uint8_t>(numbers[k]);
    if (k < draw.count)
      draw.numbers[k] = value;
    else
      draw.bonus[k - draw.count] = value;
  }
  if (!IsValidGameDraw(game, draw)) return std::nullopt;
  return draw;
}

namespace {

std::optional<std::string> CheckCount(const std::vector<Draw>& archive, int maximum) {
  if (archive.size() < MinimumDrawCount) return "the history has no draws; at least one is needed.";
  if (archive.size() > static_cast<std::size_t>(maximum))
    return "the history has " + std::to_string(archive.size()) + " draws; at most " +
           std::to_string(maximum) + " are allowed.";
  return std::nullopt;
}

std::optional<std::string> CheckDrawAt(const std::vector<Draw>& archive, std::size_t index,
                                       const Game& game) {
  if (IsValidGameDraw(game, archive[index])) return std::nullopt;
  return "the draw at index " + std::to_string(index) + " has " + NumbersText(archive[index]) +
         "; expected " + DrawRuleOf(game) + ".";
}

}  // namespace

std::optional<std::string> CheckArchive(const std::vector<Draw>& archive, const Game& game,
                                        int maximum) {
  if (std::optional<std::string> error = CheckCount(archive, maximum)) return error;
  for (std::size_t index = 0; index < archive.size(); ++index)
    if (std::optional<std::string> error = CheckDrawAt(archive, index, game)) return error;
  return std::nullopt;
}

std::optional<std::string> CheckHistory(const DrawHistory& history) {
  return CheckArchive(history.DrawArchive, GameOf(history), MaximumDrawsOf(history));
}

std::optional<std::string> CheckChangedDraws(const DrawHistory& history,
                                             std::span<const std::size_t> changed) {
  if (std::optional<std::string> error = CheckCount(history.DrawArchive, MaximumDrawsOf(history)))
    return error;
  for (std::size_t index : changed)
    if (std::optional<std::string> error = CheckDrawAt(history.DrawArchive, index, GameOf(history)))
      return error;
  return std::nullopt;
}

std::string SaveDrawFailed(const std::string& path) {
  return "The draw could not be saved to " + path + ": ";
}

std::string ReplaceAllFailed(const std::string& path) {
  return "The history could not be written to " + path + ": ";
}

std::string ChangedSinceRead() {
  return "another program has changed it since Drawlens read it; reopen it (quit Drawlens and "
         "start it again) to see what it holds now.";
}

std::optional<std::string> CheckDrawToSave(const Draw& draw, const Game& game) {
  if (IsValidGameDraw(game, draw)) return std::nullopt;
  return "the numbers are not " + DrawRuleOf(game) + ".";
}

std::optional<std::string> CheckSaveIndex(std::int64_t index, std::int64_t drawCount,
                                          SaveTarget target, std::int64_t maximum) {
  const bool file = target == SaveTarget::HistoryFile;
  const std::string name = file ? "history" : "store";
  if (index < 0 || index > drawCount)
    return "index " + std::to_string(index) + " is neither a draw of the " + name + " (0.." +
           std::to_string(drawCount - 1) + ") nor the next one.";
  if (index == drawCount && drawCount >= maximum)
    return "the " + name + " already holds the most draws " + (file ? "it" : "a history") +
           " may have (" + std::to_string(maximum) + ").";
  return std::nullopt;
}
