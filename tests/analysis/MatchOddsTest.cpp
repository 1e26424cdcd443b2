/*
 * Checks the match counts for five numbers of thirty against hand-worked binomials, then the odds
 * and probabilities derived from them.
 */
#include "analysis/MatchOdds.h"

#include <gtest/gtest.h>

namespace {

// By hand: C(30,5) = 142,506 sets; C(5,k) C(25,5-k) of them match k numbers.
TEST(MatchOdds, CountTheSetsOfFiveOfThirtyByMatches) {
  EXPECT_EQ(DrawCombinations, 142506);
  EXPECT_EQ(MatchWays[5], 1);
  EXPECT_EQ(MatchWays[4], 5 * 25);
  EXPECT_EQ(MatchWays[3], 10 * 300);
  EXPECT_EQ(MatchWays[2], 10 * 2300);
  EXPECT_EQ(MatchWays[1], 5 * 12650);
  EXPECT_EQ(MatchWays[0], 53130);
  std::int64_t sum = 0;
  // No set may be missed or counted twice: 53130 + 63250 + 23000 + 3000 + 125 + 1 = 142506.
  for (auto ways : MatchWays) sum += ways;
  EXPECT_EQ(sum, DrawCombinations);
}

TEST(MatchOdds, GiveOneInNPerDrawingAndTheMeanOfFiveSixths) {
  EXPECT_DOUBLE_EQ(MatchOddsAgainst(5), 142506.0);
  // The odds are all sets divided by the matching ones: 142506 / 125 = 1140.048.
  EXPECT_DOUBLE_EQ(MatchOddsAgainst(4), 1140.048);
  EXPECT_DOUBLE_EQ(MatchOddsAgainst(3), 47.502);
  EXPECT_DOUBLE_EQ(MatchOddsAgainst(2), 142506.0 / 23000);
  EXPECT_DOUBLE_EQ(MatchProbability(3), 3000.0 / 142506);
  double mean = 0;
  for (int k = 0; k <= 5; ++k) mean += k * MatchProbability(k);
  EXPECT_NEAR(mean, 25.0 / 30, 1e-15);
  EXPECT_DOUBLE_EQ(ExpectedMatches, 25.0 / 30);
}

}  // namespace
