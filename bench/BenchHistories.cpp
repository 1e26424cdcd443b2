#include "bench/BenchHistories.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"

namespace {

std::vector<Draw> GameDraws(const Game& game, int count, std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::vector<std::uint8_t> pool(static_cast<std::size_t>(game.of));
  std::iota(pool.begin(), pool.end(), std::uint8_t{1});
  std::vector<Draw> draws(static_cast<std::size_t>(count), EmptyDraw(game.numbers));
  for (Draw& draw : draws) {
    for (int k = 0; k < game.numbers; ++k) {
      std::uniform_int_distribution<int> pick(k, game.of - 1);
      std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(pick(generator))]);
      draw.numbers[k] = pool[static_cast<std::size_t>(k)];
    }
    std::sort(draw.numbers.begin(), draw.numbers.begin() + draw.count);
  }
  return draws;
}

Game BenchGame(const char* id, int numbers, int of, std::uint8_t days,
               std::vector<std::string> drawings) {
  Game game;
  game.id = id;
  game.name = id;
  game.numbers = numbers;
  game.of = of;
  game.first = {2016, 1, 2};
  game.periods = {SchedulePeriod{game.first, days, std::move(drawings)}};
  return game;
}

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

const DrawHistory& TwiceDailyBenchHistory() {
  static const Game game = BenchGame("five-of-45", 5, 45, EveryDay, {"Midday", "Evening"});
  static const DrawHistory history =
      HistoryFromArchive(GameDraws(game, 7300, 45u), CalendarFor(game));
  return history;
}

const DrawHistory& SixOf49BenchHistory() {
  static const Game game = BenchGame("six-of-49", 6, 49, 0b1001000, {"Drawing"});
  static const DrawHistory history =
      HistoryFromArchive(GameDraws(game, 5000, 49u), CalendarFor(game));
  return history;
}

const DrawHistory& BenchHistory(const benchmark::State& state) {
  switch (state.range(0)) {
    case 0:
      return EmbeddedBenchHistory();
    case 2:
      return TwiceDailyBenchHistory();
    case 3:
      return SixOf49BenchHistory();
    default:
      return LongBenchHistory();
  }
}
