#include "analysis/FrequencyCounts.h"

#include <algorithm>

namespace {

void AddDraw(NumberCounts& counts, const Draw& draw) {
  for (auto number : draw.Numbers()) ++counts[number];
}

}  // namespace

NumberCounts CountNumbers(const DrawHistory& history, int window) {
  NumberCounts counts{};
  // Rows before a short history's first draw are no drawings.
  const int first = std::max(WindowStart[window], NextDrawRow - history.DrawCount);
  for (int row = first; row <= RecentRows; ++row) AddDraw(counts, history.RecentDraws[row]);
  return counts;
}

CountRange CountExtremes(const NumberCounts& counts, int highest) {
  int largest = 1;
  int smallest = 32000;
  for (int n = 1; n <= highest; ++n) {
    if (counts[n] > largest) largest = counts[n];
    if (counts[n] < smallest) smallest = counts[n];
  }
  return {largest, smallest};
}

NumberCounts CountArchiveSpan(const DrawHistory& history, int selectedDraw) {
  NumberCounts counts{};
  // The selection is clamped to the archive, so a stale index never reads past its end.
  const int last = std::min(selectedDraw, static_cast<int>(history.DrawArchive.size()) - 1);
  if (last < 0) return counts;
  int from = 0;
  // The whole blocks before the draw come tallied with the history; only the rest is counted.
  if (HasBlockTallies(history)) {
    const int block = (last + 1) / TallyBlock;
    counts = history.BlockTallies[static_cast<std::size_t>(block)];
    from = block * TallyBlock;
  }
  for (int d = from; d <= last; ++d) AddDraw(counts, history.DrawArchive[d]);
  return counts;
}
