#include "analysis/Trend.h"

#include <algorithm>

TrendResult ComputeTrend(const DrawHistory& history, int testedNumber, int start, int end) {
  TrendResult result;
  const int drawCount = end - start;
  result.TrendDrawCount = static_cast<std::int16_t>(drawCount);
  const int last = drawCount > TrendMaximumDraws ? start + TrendMaximumDraws - 1 : end - 1;
  result.TrendLast = static_cast<std::int16_t>(last);

  // An end beyond the archive (a stale selection) stops at its newest draw.
  const int stop = std::min(last, static_cast<int>(history.DrawArchive.size()) - 1);
  int value = 0;
  result.TrendSeries.reserve(static_cast<std::size_t>(std::max(stop - start + 1, 0)));
  for (int i = std::max(start, 0); i <= stop; ++i) {
    value += history.DrawArchive[i].Contains(testedNumber) ? 5 : -1;
    result.TrendSeries.push_back(static_cast<std::int16_t>(value));
  }
  return result;
}
