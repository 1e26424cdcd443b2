/*
 * Runs the analyses over games of different k and N and compares them with figures worked out
 * separately, so that a formula tied to one game's shape fails. EveryGame uses a single index for
 * both TestGames() and Figures, so the two must keep the same order; its first test compares the
 * ids to catch a shift. The histories come from test helpers, and many expectations are recounted
 * from the drawings themselves. The single tests at the end cover what needs a particular game or
 * archive: bonus odds and tiers, the weights of overdue bands and the wording of a title.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "analysis/Backtest.h"
#include "analysis/FrequencyCounts.h"
#include "analysis/MatchOdds.h"
#include "analysis/OverdueRating.h"
#include "analysis/PastDraws.h"
#include "analysis/RandomSet.h"
#include "analysis/RandomnessTest.h"
#include "analysis/Regression.h"
#include "analysis/TicketCheck.h"
#include "analysis/TicketReading.h"
#include "analysis/Trend.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

// Figures of each test game worked out by hand, in the order of TestGames().
struct GameFigures {
  const char* id;
  // Becomes part of the test's name, where GoogleTest does not accept the hyphens of the id.
  const char* name;
  double combinations;  // C(N, k)
  double threeWays;     // C(k, 3) C(N - k, k - 3): drawings matching 3 of a ticket
  double meanMatches;   // k x k / N
  // The randomness statistic of the counts of 4N draws (4k each), number 2i - 1
  // raised and 2i lowered by k: floor(N/2) k/2 times (N - 1)/(N - k).
  double pairedStatistic;
  // (N - k) : k in lowest terms, so that a number drawn at its fair rate neither climbs nor sinks
  // on average: 5 of 30 gives 25 : 5, which is 5 and 1, and 6 of 49 gives 43 and 6.
  int rise, fall;  // the trend's steps
};

constexpr GameFigures Figures[] = {
    {"little-lotto", "LittleLotto", 142506, 10 * 300, 25.0 / 30, 43.5, 5, 1},
    {"six-of-49", "SixOf49", 13983816, 20 * 12341, 36.0 / 49, 3456.0 / 43, 43, 6},
    {"five-of-45", "FiveOf45TwiceDaily", 1221759, 10 * 780, 25.0 / 45, 60.5, 8, 1},
    {"five-of-69", "FiveOf69WithBonus", 11238513, 10 * 2016, 25.0 / 69, 90.3125, 64, 5},
    {"seven-of-35", "SevenOf35", 6724520, 35 * 20475, 49.0 / 35, 72.25, 4, 1},
};

// Q(m, x/2) for 2m degrees of freedom: e^(-x/2) times the sum of (x/2)^j / j! for j < m.
double EvenDegreesPValue(double statistic, int degrees) {
  // Each term is made from the one before, which avoids factorials. For statistic 2 and 4 degrees,
  // half is 1, the sum is 1 + 1, and the result is 2 / e, about 0.736. The degrees must be even,
  // since the halving would drop the odd one.
  const double half = statistic / 2;
  double term = 1, sum = 0;
  for (int j = 0; j < degrees / 2; ++j) {
    sum += term;
    term *= half / (j + 1);
  }
  return std::exp(-half) * sum;
}

class EveryGame : public testing::TestWithParam<int> {
 protected:
  const Game game = TestGames()[static_cast<std::size_t>(GetParam())];
  const GameFigures& figures = Figures[GetParam()];
};

TEST_P(EveryGame, HasTheFiguresOfItsOwnTable) {
  EXPECT_EQ(game.id, figures.id);
}

TEST_P(EveryGame, CountsEveryNumberOfItsPoolInTheWindowAndNoEmptyRow) {
  // One history longer than the window of 200 drawings and one shorter: counting starts at drawing
  // 50 for the first and at drawing 0 for the second.
  for (const int drawings : {250, 30}) {
    SCOPED_TRACE(drawings);
    const DrawHistory history = TestHistoryOf(game, drawings, 11);
    NumberCounts expected{};
    const int first = std::max(0, drawings - 200);
    for (int d = first; d < drawings; ++d)
      for (auto n : history.DrawArchive[static_cast<std::size_t>(d)].Numbers()) ++expected[n];
    const NumberCounts counts = CountNumbers(history, 1);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(counts[0], 0);
    int total = 0;
    for (int n = 1; n <= game.of; ++n) total += counts[n];
    EXPECT_EQ(total, (drawings - first) * game.numbers);
    // The extremes are sought in rows 1 to N only. Row 0 and the rows beyond N stay at zero and
    // would otherwise pass for the smallest count.
    const CountRange range = CountExtremes(counts, game.of);
    EXPECT_EQ(range.LargestCount,
              *std::max_element(counts.begin() + 1, counts.begin() + game.of + 1));
    EXPECT_EQ(range.SmallestCount,
              *std::min_element(counts.begin() + 1, counts.begin() + game.of + 1));
  }
}

TEST_P(EveryGame, OddsAreTheHypergeometricLawOfKOfN) {
  const int k = game.numbers;
  // One combination alone matches all k numbers, so the odds against it are the number of
  // combinations.
  EXPECT_EQ(MatchOddsAgainst(k, k, game.of), figures.combinations);
  EXPECT_DOUBLE_EQ(MatchProbability(3, k, game.of), figures.threeWays / figures.combinations);
  double total = 0;
  for (int j = 0; j <= k; ++j) total += MatchProbability(j, k, game.of);
  EXPECT_NEAR(total, 1, 1e-12);
  EXPECT_DOUBLE_EQ(ExpectedMatchesOf(k, game.of), figures.meanMatches);
}

TEST_P(EveryGame, TheCheckCountsAndExpectsOverEveryDrawing) {
  const DrawHistory history = TestHistoryOf(game, 120, 3);
  const Draw& drawn = history.DrawArchive[40];
  Draw ticket = EmptyDraw(game.numbers);
  std::copy(drawn.Numbers().begin(), drawn.Numbers().end(), ticket.numbers.begin());
  const TicketCheck check = CheckTicket(history, ticket);
  // The ticket repeats drawing 40, so one full match is certain; another drawing may hold the same
  // numbers, hence no exact count.
  EXPECT_GE(check.matches[static_cast<std::size_t>(game.numbers)], 1);
  // Each drawing falls under one number of matches, so the counts add up to the history's length.
  int total = 0;
  for (int count : check.matches) total += count;
  EXPECT_EQ(total, 120);
  EXPECT_DOUBLE_EQ(check.expected[static_cast<std::size_t>(game.numbers)],
                   120.0 / figures.combinations);
  EXPECT_DOUBLE_EQ(check.expected[3], 120.0 * figures.threeWays / figures.combinations);
}

TEST_P(EveryGame, RandomnessTestHasNMinus1DegreesAndTheFactorOfKOfN) {
  const int n = game.of;
  const int k = game.numbers;
  NumberCounts counts{};
  // Raised and lowered numbers come in pairs, and an odd N leaves its last number at 4k, so the
  // total stays 4Nk. For 5 of 30 the counts are 25 and 15 where 20 is expected: 30 terms of 25 /
  // 20 make 37.5, and times 29 / 25 that is 43.5.
  for (int number = 1; number <= n; ++number)
    counts[number] = 4 * k + (number == n && n % 2 == 1 ? 0 : number % 2 == 1 ? k : -k);
  const RandomnessTest test = TestCounts(counts, 4 * n, k, n);
  EXPECT_EQ(test.degreesOfFreedom, n - 1);
  EXPECT_EQ(static_cast<int>(test.numbers.size()), n);
  EXPECT_NEAR(test.statistic, figures.pairedStatistic, 1e-9);
  // The closed form holds for even degrees only, so a game with an even N, such as 5 of 30, has
  // its statistic checked here but not its p-value.
  if ((n - 1) % 2 == 0) {
    EXPECT_NEAR(test.pValue, EvenDegreesPValue(figures.pairedStatistic, n - 1), 1e-9);
  }

  const RandomnessTest ofHistory = TestRandomness(TestHistoryOf(game, 30, 5), 1);
  EXPECT_EQ(ofHistory.draws, 30);
  EXPECT_EQ(ofHistory.degreesOfFreedom, n - 1);
  EXPECT_EQ(static_cast<int>(ofHistory.numbers.size()), n);
  EXPECT_DOUBLE_EQ(ofHistory.numbers[0].expected, 30.0 * k / n);
}

TEST_P(EveryGame, BacktestExpectsTheHypergeometricMatches) {
  const Backtest result = RunBacktest(TestHistoryOf(game, 260, 0), Strategy::Hot, 5, 0);
  // Window 5 looks back over 10 drawings, so the first 10 of the 260 have too little before them
  // and are not scored.
  EXPECT_EQ(result.drawings, 250);
  EXPECT_EQ(result.numbers, game.numbers);
  EXPECT_DOUBLE_EQ(result.expectedCounts[static_cast<std::size_t>(game.numbers)],
                   250.0 / figures.combinations);
  EXPECT_DOUBLE_EQ(result.expectedCounts[3], 250.0 * figures.threeWays / figures.combinations);
  EXPECT_DOUBLE_EQ(result.expectedMeanMatches, figures.meanMatches);
  int total = 0;
  for (int count : result.matchCounts) total += count;
  EXPECT_EQ(total, 250);
  EXPECT_EQ(result.shape.groups.back().last, game.numbers);
  for (Strategy strategy : {Strategy::Hot, Strategy::Cold, Strategy::Overdue, Strategy::Random}) {
    // Seeded anew for each strategy, so that no pick depends on the strategies tried before it.
    std::mt19937 generator(3);
    const NumberSet set = PickNumbers(TestHistoryOf(game, 260, 0), strategy, 3, 255, generator);
    ASSERT_EQ(static_cast<int>(set.size()), game.numbers);
    // Only the random strategy may return its numbers unsorted.
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end()) || strategy == Strategy::Random);
    EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), set.size());
    EXPECT_LE(*std::max_element(set.begin(), set.end()), game.of);
  }
}

TEST_P(EveryGame, RandomSetsHoldKDifferentNumbersAndTheBonus) {
  for (int h = 0; h < 500; ++h) {
    // The four remainders repeat together only after 600 steps, so all 500 rounds pass different
    // arguments.
    const NumberSet set = MakeRandomSet({h % 24, h % 60, h % 60, h % 100}, game);
    ASSERT_EQ(static_cast<int>(set.size()), game.numbers);
    const std::set<int> numbers(set.begin(), set.end());
    EXPECT_EQ(static_cast<int>(numbers.size()), game.numbers);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), game.of);
    ASSERT_EQ(static_cast<int>(set.Bonus().size()), game.bonusNumbers);
    // The bonus has its own upper limit, which can differ from N, so it is checked apart from the
    // main numbers.
    for (auto b : set.Bonus()) {
      EXPECT_GE(b, 1);
      EXPECT_LE(b, BonusHighest(game));
    }
  }
}

TEST_P(EveryGame, AShortHistoryCountsTheDrawingsThereAre) {
  const DrawHistory history = TestHistoryOf(game, 30, 100);
  const HitSeries hits = BuildHitSeries(history, 1);
  int drawn = 0;
  for (const Draw& draw : history.DrawArchive) drawn += draw.Contains(1) ? 1 : 0;
  const WindowRegression regression = ComputeRegression(hits, 1);
  EXPECT_DOUBLE_EQ(regression.HitRate, drawn / 30.0);
  // Positions run from 1 to the number of drawings held: the mean of 1..30 is 15.5, and window 5
  // with its 10 drawings gives 5.5.
  EXPECT_DOUBLE_EQ(regression.MeanPosition, 15.5);
  EXPECT_DOUBLE_EQ(ComputeRegression(hits, 5).MeanPosition, 5.5);

  const OverdueRating rating = RateOverdue(history);
  EXPECT_GT(rating.OverdueRange, 0);
  // Rows beyond N must stay at zero. The least overdue number also scores 0, so the minimum below
  // is taken over 1..N, where such a row can't stand in for it.
  for (int n = game.of + 1; n <= MaxNumber; ++n) EXPECT_EQ(rating.OverdueScores[n], 0);
  EXPECT_EQ(*std::min_element(rating.OverdueScores.begin() + 1,
                              rating.OverdueScores.begin() + game.of + 1),
            0);

  const TrendSteps steps = TrendStepsOf(game);
  EXPECT_EQ(steps.rise, figures.rise);
  EXPECT_EQ(steps.fall, figures.fall);
  const TrendResult trend = ComputeTrend(history, 1, 0, 30);
  ASSERT_EQ(trend.TrendSeries.size(), 30u);
  // Each drawing with the number adds rise and each one without it takes off fall. For 5 of 30, 5
  // hits in 30 drawings end at 5 x 5 - 25 x 1 = 0, the fair rate.
  EXPECT_EQ(trend.TrendSeries.back(), drawn * steps.rise - (30 - drawn) * steps.fall);
}

TEST_P(EveryGame, ATicketOfAnotherCountOrBeyondNIsRefused) {
  std::string ticket, tooHigh;
  // The trailing space keeps a number appended later apart from the last one here. That number is
  // N, which is not among 1..k, so the ticket is refused for its count and not for a repeat.
  for (int n = 1; n <= game.numbers; ++n) ticket += std::to_string(n) + " ";
  EXPECT_EQ(ReadTicket(ticket, game).status, TicketReading::Status::Complete);
  EXPECT_EQ(ReadTicket(ticket + std::to_string(game.of), game).problem,
            std::to_string(game.numbers + 1) + " numbers, 1 too many");
  // The ticket is also short of numbers, but the problem reported is the one out of range.
  EXPECT_EQ(ReadTicket(std::to_string(game.of + 1), game).problem,
            std::to_string(game.of + 1) + " is not one of 1.." + std::to_string(game.of));
}

std::string GameName(const testing::TestParamInfo<int>& game) {
  return Figures[game.param].name;
}

INSTANTIATE_TEST_SUITE_P(TestGames, EveryGame, testing::Range(0, 5), GameName);

// Published odds of two well-known shapes of bonus drawing.
TEST(TierProbability, GivesTheOddsOfABonusOfItsOwnPoolAndOfTheMainOne) {
  const Game ownPool = TestGames()[3];  // 5 of 69 and 1 of 26
  EXPECT_NEAR(1 / TierProbability(ownPool, 5, 1), 292201338, 1e-3);
  EXPECT_NEAR(1 / TierProbability(ownPool, 5, 0), 11688053.52, 1e-3);
  EXPECT_NEAR(1 / TierProbability(ownPool, 0, 1), 38.32, 5e-3);

  Game samePool = TestGames()[1];  // 6 of 49 and one more of the 49
  samePool.bonusNumbers = 1;
  // The bonus comes from the 43 numbers left after the six. Five right and the bonus can happen in
  // 6 ways, so 13983816 / 6; five right without it in 6 x 42 = 252 ways.
  EXPECT_NEAR(1 / TierProbability(samePool, 5, 1), 2330636, 1e-6);
  EXPECT_NEAR(1 / TierProbability(samePool, 5, 0), 13983816.0 / 252, 1e-6);
  // The tiers must cover every outcome once. A ticket with all six right has no number left to
  // match the bonus, so that tier has nothing to add.
  double total = 0;
  for (int j = 0; j <= 6; ++j)
    for (int b = 0; b <= 1; ++b) total += TierProbability(samePool, j, b);
  EXPECT_NEAR(total, 1, 1e-12);
}

TEST(CheckTicket, CountsTheBonusTiersOfAGameWithABonus) {
  const Game game = TestGames()[3];
  const DrawHistory history = TestHistoryOf(game, 50, 0);
  const Draw& drawn = history.DrawArchive[7];
  // A copy of a whole drawing, bonus included, so the top tier is sure to count at least one.
  Draw ticket = drawn;
  const TicketCheck check = CheckTicket(history, ticket);
  ASSERT_TRUE(check.hasBonusTiers);
  EXPECT_GE(check.tierMatches[5][1], 1);
  int total = 0;
  for (const auto& tier : check.tierMatches)
    for (int count : tier) total += count;
  EXPECT_EQ(total, 50);
  EXPECT_DOUBLE_EQ(check.tierExpected[5][1], 50.0 / 292201338);
  // The same main numbers without a bonus: the tiers must then be left out, even though the game
  // has one.
  ticket.bonusCount = 0;
  EXPECT_FALSE(CheckTicket(history, ticket).hasBonusTiers);
}

// 30 drawings fill rows 171..200: band 3 (rows 151..175) holds 5 of its 25 rows, so a
// hit there weighs 3 over 5 instead of 3 over 25; bands 4 and 5 are whole.
TEST(RateOverdue, WeighsAPartlyHeldBandByTheDrawingsItHolds) {
  // Index 0 is the oldest drawing and index 29 the latest, so index i is row 171 + i.
  std::vector<Draw> archive(30, MakeDraw(11, 12, 13, 14, 15));
  archive[0] = MakeDraw(1, 2, 3, 4, 5);    // row 171
  archive[20] = MakeDraw(6, 7, 8, 9, 10);  // row 191
  const OverdueRating rating = RateOverdue(HistoryFromArchive(std::move(archive)));
  // Number 11 misses rows 171 and 191 only, so it has 4 hits in band 3, 15 in band 4 and 9 in band
  // 5: 2.4 + 5 + 4.5 = 11.9. A score is this largest sum less the number's own: 0 for number 11,
  // 11.3 for 1, 11.4 for 6, and the full 11.9 for 30, which is never drawn.
  const double largest = 4 * 3.0 / 5 + 15 * 4.0 / 12 + 9 * 5.0 / 10;  // number 11
  EXPECT_NEAR(rating.OverdueScores[11], 0, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[1], largest - 0.6, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[6], largest - 0.5, 1e-12);
  EXPECT_NEAR(rating.OverdueScores[30], largest, 1e-12);
  EXPECT_NEAR(rating.OverdueRange, largest, 1e-12);
}

// The first argument is the window and the second the drawings held. A history that just fills the
// window gets no note, and a single draw needs the singular in both places.
TEST(PastDrawsTitle, SaysWhenTheHistoryHoldsFewerDrawsThanTheWindow) {
  EXPECT_EQ(PastDrawsTitle(200, 364), "Past 200 Draws");
  EXPECT_EQ(PastDrawsTitle(10, 10), "Past 10 Draws");
  EXPECT_EQ(PastDrawsTitle(200, 37), "Past 37 Draws (all there are)");
  EXPECT_EQ(PastDrawsTitle(25, 1), "Past 1 Draw (all there is)");
}

}  // namespace
