#include "analysis/DrawSample.h"

#include <algorithm>

#include "analysis/RandomnessTest.h"

DrawSample SampleOfDraws(std::span<const Draw> draws, int k, int n) {
  DrawSample sample;
  sample.k = k;
  sample.n = n;
  sample.draws = static_cast<int>(draws.size());
  sample.numbers.reserve(draws.size() * static_cast<std::size_t>(k));
  for (const Draw& draw : draws) {
    const std::size_t at = sample.numbers.size();
    for (const std::uint8_t number : draw.Numbers()) sample.numbers.push_back(number);
    std::sort(sample.numbers.begin() + static_cast<std::ptrdiff_t>(at), sample.numbers.end());
  }
  return sample;
}

DrawSample SampleOfWindow(const DrawHistory& history, int window) {
  const Game& game = GameOf(history);
  const auto all = static_cast<int>(history.DrawArchive.size());
  const int count = window == WholeArchiveWindow ? all : std::min(all, WindowSize[window]);
  return SampleOfDraws(
      std::span<const Draw>(history.DrawArchive).subspan(static_cast<std::size_t>(all - count)),
      game.numbers, game.of);
}
