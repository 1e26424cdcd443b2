/*
 * Checks the test battery from two sides: fair histories must give uniform p-values, and histories
 * with a planted fault must give a p-value below 0.001 in the test meant to catch it. Both suites
 * run once for each game of TestGames(). Draws are turned into a DrawSample and handed to
 * RunBatteryTest; the first suite reads the randomised p-value, the second the plain one. Each
 * test seeds its own generator, so its draws do not depend on which other tests ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "analysis/RandomnessBattery.h"
#include "tests/support/GameParamName.h"
#include "tests/support/TestGames.h"

namespace {

// A correct test's randomised p-values are uniform: their Kolmogorov-Smirnov
// distance from the uniform law exceeds 1.9495 / sqrt(n) in fewer than one
// run in a thousand.
constexpr int Histories = 1000;
constexpr double KolmogorovAt0001 = 1.9495;
constexpr int SmallHistory = 12;

// Takes a copy because sorting reorders the values. The share of values reached jumps at each one,
// so the gap is measured just after and just before the jump: 0.2 and 0.9 give 0.3 and 0.2, then
// 0.1 and 0.4, so the distance is 0.4.
double DistanceFromUniform(std::vector<double> p) {
  std::sort(p.begin(), p.end());
  const auto n = static_cast<double>(p.size());
  double distance = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto below = static_cast<double>(i);
    distance = std::max({distance, (below + 1) / n - p[i], p[i] - below / n});
  }
  return distance;
}

DrawSample FairHistory(const Game& game, int draws, std::mt19937& generator) {
  std::vector<Draw> history;
  for (int d = 0; d < draws; ++d) history.push_back(RandomDrawOf(game, generator));
  return SampleOfDraws(history, game.numbers, game.of);
}

class Calibration : public testing::TestWithParam<Game> {};

TEST_P(Calibration, EveryTestGivesUniformPValuesOnSmallFairHistories) {
  const Game& game = GetParam();
  std::mt19937 generator(31);
  // On so few draws a statistic takes separate values and its plain p-value moves in steps, which
  // can't be uniform; a random number within the step fills the gaps.
  std::uniform_real_distribution<double> tie(0.0, 1.0);
  std::vector<std::vector<double>> pValues(std::size(BatteryTests));
  for (int h = 0; h < Histories; ++h) {
    const DrawSample sample = FairHistory(game, SmallHistory, generator);
    for (std::size_t t = 0; t < std::size(BatteryTests); ++t)
      pValues[t].push_back(RunBatteryTest(BatteryTests[t].test, sample).Randomised(tie(generator)));
  }
  // With 1000 histories the limit is 1.9495 / 31.62, about 0.0617.
  for (std::size_t t = 0; t < std::size(BatteryTests); ++t)
    EXPECT_LT(DistanceFromUniform(pValues[t]), KolmogorovAt0001 / std::sqrt(Histories))
        << BatteryTests[t].name;
}

INSTANTIATE_TEST_SUITE_P(Games, Calibration, testing::ValuesIn(TestGames()), GameParamName);

// The game's k numbers, drawn one by one in proportion to their weights.
Draw WeightedDraw(const Game& game, const std::vector<double>& weight, std::mt19937& generator) {
  // Index is the number itself. Setting a drawn number's weight to 0 keeps it from coming twice,
  // and the distribution is rebuilt each time so that the remaining weights share the whole
  // chance. At least game.numbers weights must be positive.
  std::vector<double> left = weight;
  Draw draw = EmptyDraw(game.numbers, 0);
  for (int i = 0; i < game.numbers; ++i) {
    std::discrete_distribution<int> pick(left.begin(), left.end());
    const int number = pick(generator);
    left[static_cast<std::size_t>(number)] = 0;
    draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(number);
  }
  std::sort(draw.numbers.begin(), draw.numbers.begin() + game.numbers);
  return draw;
}

// Compares adjacent entries only, so the numbers must be in ascending order.
bool HoldsNeighbours(const Draw& draw) {
  const auto numbers = draw.Numbers();
  for (std::size_t i = 1; i < numbers.size(); ++i)
    if (numbers[i] == numbers[i - 1] + 1) return true;
  return false;
}

double PValueOf(BatteryTest test, const std::vector<Draw>& draws, const Game& game) {
  return RunBatteryTest(test, SampleOfDraws(draws, game.numbers, game.of)).pValue;
}

class PlantedBias : public testing::TestWithParam<Game> {};

TEST_P(PlantedBias, OneNumberDrawnTwiceAsOftenIsFoundByTheFrequencyTest) {
  const Game& game = GetParam();
  std::mt19937 generator(41);
  std::vector<double> weight(static_cast<std::size_t>(game.of) + 1, 1.0);
  // Slot 0 exists so that a number can index its weight; its weight of 0 keeps 0 from being drawn.
  weight[0] = 0;
  weight[7] = 2;
  std::vector<Draw> draws;
  // Enough drawings for a fair number to come about 100 times: 6 of 49 gives 816 drawings, and 816
  // x 6 / 49 is 99.9.
  for (int d = 0; d < 100 * game.of / game.numbers; ++d)
    draws.push_back(WeightedDraw(game, weight, generator));
  EXPECT_LT(PValueOf(BatteryTest::Frequency, draws, game), 0.001);
}

TEST_P(PlantedBias, NeverTwoConsecutiveNumbersIsFoundByTheConsecutiveTest) {
  const Game& game = GetParam();
  std::mt19937 generator(43);
  std::vector<Draw> draws;
  // Draws with neighbours are thrown away and do not count, so the sample always holds 100.
  while (draws.size() < 100) {
    const Draw draw = RandomDrawOf(game, generator);
    if (!HoldsNeighbours(draw)) draws.push_back(draw);
  }
  EXPECT_LT(PValueOf(BatteryTest::Consecutive, draws, game), 0.001);
}

TEST_P(PlantedBias, GapsTooRegularAreFoundByTheGapsTestAndNotByTheFrequencyTest) {
  // Every number once in each run of N / k drawings (the numbers that do not fill
  // a last drawing are left out): a number never stays away long.
  const Game& game = GetParam();
  std::mt19937 generator(47);
  std::vector<int> pool(static_cast<std::size_t>(game.of));
  std::vector<Draw> draws;
  // Rounded down: 6 of 49 gives runs of 8 drawings that use 48 numbers. When k divides N, at most
  // 2 (run - 1) drawings pass between two appearances of a number, which is 10 for 5 of 30.
  const int run = game.of / game.numbers;
  while (static_cast<int>(draws.size()) < 20 * run) {
    std::iota(pool.begin(), pool.end(), 1);
    std::shuffle(pool.begin(), pool.end(), generator);
    for (int r = 0; r < run; ++r) {
      Draw draw = EmptyDraw(game.numbers, 0);
      for (int i = 0; i < game.numbers; ++i)
        draw.numbers[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(pool[static_cast<std::size_t>(r * game.numbers + i)]);
      std::sort(draw.numbers.begin(), draw.numbers.begin() + game.numbers);
      draws.push_back(draw);
    }
  }
  EXPECT_LT(PValueOf(BatteryTest::Gaps, draws, game), 0.001);
  // The counts are as even as can be.
  EXPECT_GT(PValueOf(BatteryTest::Frequency, draws, game), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Games, PlantedBias, testing::ValuesIn(TestGames()), GameParamName);

}  // namespace
