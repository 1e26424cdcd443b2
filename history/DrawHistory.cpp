#include "history/DrawHistory.h"

#include <algorithm>
#include <utility>

namespace {

std::string DrawText(const Draw& draw) {
  return "(" + NumbersText(draw) + ")";
}

int RingSlotOf(int archiveIndex) {
  return archiveIndex % RingSlots + 1;
}

void Tally(NumberTally& tally, const Draw& draw, int by = 1) {
  for (auto n : draw.Numbers()) tally[n] += by;
}

std::vector<NumberTally> TallyBlocks(const std::vector<Draw>& archive) {
  std::vector<NumberTally> blocks(archive.size() / TallyBlock + 1);
  NumberTally running{};
  for (std::size_t d = 0; d < archive.size(); ++d) {
    if (d % TallyBlock == 0) blocks[d / TallyBlock] = running;
    Tally(running, archive[d]);
  }
  if (archive.size() % TallyBlock == 0) blocks.back() = running;
  return blocks;
}

}  // namespace

void BuildDerived(DrawHistory& history) {
  history.DrawCount = int{history.WrapCount} * RingSlots + int{history.LastSlot};
  int cursor = history.LastSlot;
  for (int row = 1; row <= RecentRows; ++row) {
    ++cursor;
    if (cursor > RingSlots) cursor = 1;
    history.RecentDraws[row] = history.DrawRing[cursor];
  }
  history.RecentDraws[NextDrawRow] = EmptyDrawOf(history);
}

const GameCalendar& CalendarOf(const DrawHistory& history) {
  return history.Calendar ? *history.Calendar : *LittleLottoCalendar();
}

const Game& GameOf(const DrawHistory& history) {
  // The default game's calendar is made only when a date needs it.
  return history.Calendar ? history.Calendar->Rules() : LittleLotto();
}

DrawDate DateOfArchiveDraw(const DrawHistory& history, int index) {
  if (!history.Calendar) return DateOfDraw(history.Origin + index);
  return history.Calendar->DateOfDraw(history.Origin + index);
}

Draw EmptyDrawOf(const DrawHistory& history) {
  const Game& game = GameOf(history);
  return EmptyDraw(game.numbers, game.bonusNumbers);
}

int MaximumDrawsOf(const DrawHistory& history) {
  return CalendarOf(history).Count() - history.Origin;
}

DrawHistory HistoryFromArchive(std::vector<Draw> archive) {
  return HistoryFromArchive(std::move(archive), nullptr, 0);
}

DrawHistory HistoryFromArchive(std::vector<Draw> archive,
                               std::shared_ptr<const GameCalendar> calendar, int origin) {
  DrawHistory history;
  if (calendar && calendar != LittleLottoCalendar()) history.Calendar = std::move(calendar);
  history.Origin = origin;
  history.DrawRing.fill(EmptyDrawOf(history));
  const int size = static_cast<int>(archive.size());
  if (size > 0) {
    history.LastSlot = static_cast<std::uint8_t>((size - 1) % RingSlots + 1);
    history.WrapCount = static_cast<std::uint16_t>((size - history.LastSlot) / RingSlots);
  }
  for (int b = std::max(0, size - RingSlots); b < size; ++b)
    history.DrawRing[RingSlotOf(b)] = archive[b];
  history.BlockTallies = TallyBlocks(archive);
  history.DrawArchive = std::move(archive);
  BuildDerived(history);
  return history;
}

bool HasBlockTallies(const DrawHistory& history) {
  return history.BlockTallies.size() == history.DrawArchive.size() / TallyBlock + 1;
}

std::optional<std::string> CheckInvariant(const DrawHistory& history) {
  const int lastSlot = history.LastSlot;
  const int wrapCount = history.WrapCount;
  const int count = wrapCount * RingSlots + lastSlot;
  if (lastSlot < 1 || lastSlot > RingSlots)
    return "LastSlot is " + std::to_string(lastSlot) + ", expected 1..200";
  // Exactly 200 draws fill the ring once without a wrap (WrapCount 0, LastSlot 200).
  if (count < MinimumDrawCount)
    return "WrapCount x 200 + LastSlot is " + std::to_string(count) +
           ", expected at least one draw";
  if (static_cast<int>(history.DrawArchive.size()) != count)
    return "the archive holds " + std::to_string(history.DrawArchive.size()) +
           " draws, expected WrapCount x 200 + LastSlot = " + std::to_string(count);
  if (history.DrawCount != count)
    return "DrawCount is " + std::to_string(history.DrawCount) + ", expected " +
           std::to_string(count);
  const Game& game = GameOf(history);
  const Draw empty = EmptyDrawOf(history);
  for (int b = 0; b < count; ++b)
    if (!IsValidGameDraw(game, history.DrawArchive[b]))
      return "archive draw " + std::to_string(b) + " is " + DrawText(history.DrawArchive[b]) +
             ", expected " + DrawRuleOf(game);
  for (int s = 1; s <= RingSlots; ++s) {
    const int b =
        s <= lastSlot ? RingSlots * wrapCount + s - 1 : RingSlots * (wrapCount - 1) + s - 1;
    if (b < 0) {
      if (!(history.DrawRing[s] == empty))
        return "ring slot " + std::to_string(s) + " holds " + DrawText(history.DrawRing[s]) +
               ", expected no draw";
      continue;
    }
    if (!(history.DrawRing[s] == history.DrawArchive[b]))
      return "ring slot " + std::to_string(s) + " holds " + DrawText(history.DrawRing[s]) +
             ", expected archive draw " + std::to_string(b) + " " +
             DrawText(history.DrawArchive[b]);
  }
  for (int row = 1; row <= RecentRows; ++row) {
    const int b = ArchiveIndexOfRow(history, row);
    const Draw& expected = b < 0 ? empty : history.DrawArchive[b];
    if (!(history.RecentDraws[row] == expected))
      return "RecentDraws row " + std::to_string(row) + " holds " +
             DrawText(history.RecentDraws[row]) + ", expected archive draw " + std::to_string(b) +
             " " + DrawText(expected);
  }
  if (!history.RecentDraws[NextDrawRow].IsEmpty())
    return "RecentDraws row 201 is " + DrawText(history.RecentDraws[NextDrawRow]) +
           ", expected all zeros";
  if (history.BlockTallies != TallyBlocks(history.DrawArchive))
    return "the block tallies do not count the archive's draws";
  return std::nullopt;
}

void ReplaceDraw(DrawHistory& history, int index, const Draw& draw) {
  // Indexes outside the archive are ignored, like every other selection that does not apply.
  if (index < 0 || index >= static_cast<int>(history.DrawArchive.size())) return;
  if (HasBlockTallies(history)) {
    // Every tally from the first block end after the draw counts it.
    for (std::size_t k = index / TallyBlock + 1; k < history.BlockTallies.size(); ++k) {
      Tally(history.BlockTallies[k], history.DrawArchive[index], -1);
      Tally(history.BlockTallies[k], draw);
    }
  }
  history.DrawArchive[index] = draw;
  const int row = index - history.DrawCount + NextDrawRow;
  if (row < 1 || row > RecentRows) return;
  history.DrawRing[RingSlotOf(index)] = draw;
  history.RecentDraws[row] = draw;
}

void AppendDraw(DrawHistory& history, const Draw& draw) {
  int lastSlot = history.LastSlot + 1;
  if (lastSlot > RingSlots) {
    lastSlot = 1;
    history.WrapCount = static_cast<std::uint16_t>(history.WrapCount + 1);
  }
  history.LastSlot = static_cast<std::uint8_t>(lastSlot);
  history.DrawRing[lastSlot] = draw;
  const bool tallied = HasBlockTallies(history);
  history.DrawArchive.push_back(draw);
  if (!tallied) {
    history.BlockTallies = TallyBlocks(history.DrawArchive);
  } else if (history.DrawArchive.size() % TallyBlock == 0) {
    NumberTally next = history.BlockTallies.back();
    for (std::size_t d = history.DrawArchive.size() - TallyBlock; d < history.DrawArchive.size();
         ++d)
      Tally(next, history.DrawArchive[d]);
    history.BlockTallies.push_back(next);
  }
  BuildDerived(history);
}
