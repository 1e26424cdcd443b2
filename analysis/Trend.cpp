#include "analysis/Trend.h"

#include <algorithm>
#include <limits>
#include <numeric>

TrendSteps TrendStepsOf(const Game& game) {
  const int missed = game.of - game.numbers;
  const int common = std::gcd(missed, game.numbers);
  return {missed / common, game.numbers / common};
}

TrendResult ComputeTrend(const DrawHistory& history, int testedNumber, int start, int end) {
  TrendResult result;
  const TrendSteps steps = TrendStepsOf(GameOf(history));
  const int drawCount = end - start;
  result.TrendDrawCount = drawCount;
  const int last = drawCount > TrendMaximumDraws ? start + TrendMaximumDraws - 1 : end - 1;
  result.TrendLast = last;

  // An end beyond the archive (a stale selection) stops at its newest draw.
  const int stop = std::min(last, static_cast<int>(history.DrawArchive.size()) - 1);
  int value = 0;
  result.TrendSeries.reserve(static_cast<std::size_t>(std::max(stop - start + 1, 0)));
  for (int i = std::max(start, 0); i <= stop; ++i) {
    value += history.DrawArchive[i].Contains(testedNumber) ? steps.rise : -steps.fall;
    // Only a game of few numbers of many, drawn nearly every time, could leave 16 bits.
    value = std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max());
    result.TrendSeries.push_back(static_cast<std::int16_t>(value));
  }
  return result;
}
