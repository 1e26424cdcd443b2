#include "analysis/SkipCounts.h"

namespace {

void AddSkip(SkipCounts& counts, int skip) {
  ++counts[skip <= 98 ? skip : 99];
}

}  // namespace

int SkipSpan(const DrawHistory& history, int windowChoice) {
  return windowChoice == 6 ? history.DrawCount : WindowSize[windowChoice];
}

SkipCounts CountSkips(const DrawHistory& history, int testedNumber, int span) {
  SkipCounts counts{};
  const int drawCount = static_cast<int>(history.DrawArchive.size());
  const int firstInSpan = drawCount - span;
  int next = 0;
  for (int i = 0; i < drawCount; ++i) {
    if (!history.DrawArchive[i].Contains(testedNumber)) continue;
    const int skip = i - next;
    next = i + 1;
    if (i >= firstInSpan) AddSkip(counts, skip);
  }
  // The absence still running at the newest draw counts whatever the span.
  if (next < drawCount) AddSkip(counts, drawCount - next);
  return counts;
}
