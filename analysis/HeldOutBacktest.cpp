#include "analysis/HeldOutBacktest.h"

#include <cmath>

namespace {

constexpr int Windows = 5;

}  // namespace

HeldOutBacktest RunHeldOutBacktest(const DrawHistory& history, Strategy strategy, double fraction,
                                   std::uint32_t seed) {
  HeldOutBacktest result;
  result.fraction = fraction;
  const int drawCount = static_cast<int>(history.DrawArchive.size());
  result.heldOutDrawings = static_cast<int>(std::lround(fraction * drawCount));
  result.trainingDrawings = drawCount - result.heldOutDrawings;
  for (int window = 1; window <= Windows; ++window) {
    const Backtest training =
        RunBacktestOver(history, strategy, window, seed, 0, result.trainingDrawings);
    result.trainingMeans[static_cast<std::size_t>(window)] = training.meanMatches;
    if (!training.meanMatches) continue;
    if (!result.chosenWindow ||
        *training.meanMatches >
            *result.trainingMeans[static_cast<std::size_t>(*result.chosenWindow)])
      result.chosenWindow = window;
  }
  const int window = result.chosenWindow.value_or(1);
  // Without a choice nothing is scored: the held-out part is tested from its end.
  const int first = result.chosenWindow ? result.trainingDrawings : drawCount;
  result.heldOut = RunBacktestOver(history, strategy, window, seed, first, drawCount);
  return result;
}
