#include "bench/BenchHistories.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"

namespace {

std::vector<Draw> UniformDraws(int count, std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::array<std::uint8_t, 30> pool;
  std::iota(pool.begin(), pool.end(), std::uint8_t{1});
  std::vector<Draw> draws(count);
  for (Draw& draw : draws) {
    // A partial Fisher-Yates shuffle picks five different numbers.
    for (int k = 0; k < 5; ++k) {
      std::uniform_int_distribution<int> pick(k, 29);
      std::swap(pool[k], pool[pick(generator)]);
      draw.numbers[k] = pool[k];
    }
    std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  }
  return draws;
}

}  // namespace

const DrawHistory& EmbeddedBenchHistory() {
  return EmbeddedHistory();
}

const DrawHistory& LongBenchHistory() {
  static const DrawHistory history = HistoryFromArchive(UniformDraws(MaximumDrawCount, 16438u));
  return history;
}

const DrawHistory& PrefixHistory(int length) {
  static std::map<int, DrawHistory> histories;
  auto found = histories.find(length);
  if (found == histories.end()) {
    const auto& archive = LongBenchHistory().DrawArchive;
    found = histories
                .emplace(length, HistoryFromArchive(
                                     std::vector<Draw>(archive.begin(), archive.begin() + length)))
                .first;
  }
  return found->second;
}

const DrawHistory& BenchHistory(const benchmark::State& state) {
  return state.range(0) == 0 ? EmbeddedBenchHistory() : LongBenchHistory();
}
