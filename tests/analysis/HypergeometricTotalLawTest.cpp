#include "analysis/HypergeometricTotalLaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "tests/support/GameParamName.h"
#include "tests/support/TestGames.h"

namespace {

TEST(HypergeometricTotalLaw, TwoDrawingsOfTwoOfFourAddUpAsWorkedOutByHand) {
  // One drawing of 2 of 4 holds 0, 1 or 2 of 2 marked numbers with chances
  // C(2,j) C(2,2-j) / 6: 1/6, 4/6, 1/6. Two drawings: totals 0..4 with chances
  // 1/36, 8/36, (16 + 1 + 1)/36, 8/36, 1/36.
  const HypergeometricTotalLaw law(2, 2, 4, 2);
  const double expected[] = {1.0 / 36, 8.0 / 36, 18.0 / 36, 8.0 / 36, 1.0 / 36};
  for (int t = 0; t <= 4; ++t) EXPECT_NEAR(law.Exactly(t), expected[t], 1e-15) << t;
  EXPECT_NEAR(law.AtLeast(3), 9.0 / 36, 1e-15);
  EXPECT_NEAR(law.AtMost(1), 9.0 / 36, 1e-15);
  EXPECT_EQ(law.AtLeast(0), 1.0);
  EXPECT_EQ(law.AtLeast(5), 0.0);
  EXPECT_EQ(law.AtMost(4), 1.0);
}

TEST(HypergeometricTotalLaw, TwoDrawingsOfFiveOfThirtyMatchThreeOrMoreAsWorkedOutByHand) {
  // Of the 142,506 sets of 5 of 30, 53130, 63250, 23000, 3000, 125 and 1 match
  // 0..5 numbers of a ticket. Two drawings match 2 or fewer in all in
  // 53130^2 + 2 x 53130 x 63250 + 2 x 53130 x 23000 + 63250^2 = 15,988,284,400
  // of 142506^2 = 20,307,960,036 pairs, so 3 or more in 4,319,675,636 of them.
  const HypergeometricTotalLaw law(2, 5, 30, 5);
  EXPECT_NEAR(law.AtLeast(3), 4319675636.0 / 20307960036.0, 1e-15);
  EXPECT_NEAR(law.AtMost(2), 15988284400.0 / 20307960036.0, 1e-15);
  EXPECT_NEAR(law.Exactly(10), 1.0 / 20307960036.0, 1e-25);
}

class EveryGameLaw : public testing::TestWithParam<Game> {};

// A fair drawing's count of marked numbers, by shuffling the pool.
int MarkedIn(std::vector<int>& pool, int k, int marked, std::mt19937& generator) {
  int count = 0;
  for (int i = 0; i < k; ++i) {
    std::uniform_int_distribution<int> pick(i, static_cast<int>(pool.size()) - 1);
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(pick(generator))]);
    count += pool[static_cast<std::size_t>(i)] <= marked ? 1 : 0;
  }
  return count;
}

TEST_P(EveryGameLaw, TheUpperTailsAgreeWithASeededSimulationOfFairDrawings) {
  const Game& game = GetParam();
  constexpr int Drawings = 60;
  constexpr int Runs = 40000;
  for (const int marked : {game.numbers, game.of / 2}) {
    const HypergeometricTotalLaw law(Drawings, game.numbers, game.of, marked);
    std::mt19937 generator(20020);
    std::vector<int> pool(static_cast<std::size_t>(game.of));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> totals(Runs);
    for (int& total : totals)
      for (int d = 0; d < Drawings; ++d) total += MarkedIn(pool, game.numbers, marked, generator);
    const double mean = Drawings * static_cast<double>(game.numbers) * marked / game.of;
    for (const double shift : {-1.5, 0.0, 1.0, 2.0, 3.0}) {
      const int t = static_cast<int>(std::lround(mean + shift * std::sqrt(mean)));
      const double p = law.AtLeast(t);
      const double simulated =
          static_cast<double>(
              std::count_if(totals.begin(), totals.end(), [&](int total) { return total >= t; })) /
          Runs;
      // Five standard errors of the simulated share.
      EXPECT_NEAR(simulated, p, 5 * std::sqrt(p * (1 - p) / Runs) + 1e-4)
          << game.id << " marked " << marked << " t " << t;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGameLaw, testing::ValuesIn(TestGames()), GameParamName);

TEST(HypergeometricTotalLaw, SumsToOneAndKeepsTheFarTailOfALongHistory) {
  const HypergeometricTotalLaw law(3000, 7, 35, 7);
  EXPECT_NEAR(law.AtLeast(0), 1.0, 1e-12);
  EXPECT_NEAR(law.AtMost(law.Largest()), 1.0, 1e-12);
  // The mean is 4200; 4800 is about 10 standard deviations above it.
  EXPECT_GT(law.AtLeast(4800), 0.0);
  EXPECT_LT(law.AtLeast(4800), 1e-15);
  EXPECT_NEAR(law.AtLeast(4200) + law.AtMost(4199), 1.0, 1e-12);
}

}  // namespace
