/*
 * Checks that a history is split into a first part, which chooses the window, and a held-out last
 * part, which alone scores the choice. Histories of one repeated drawing have results known in
 * advance and pin down the sizes, ties and short cases. Varied histories are compared with
 * RunBacktestOver on the same ranges of drawings.
 */
#include "analysis/HeldOutBacktest.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

// With every drawing the same, the hot numbers match all five each time and the cold ones match
// none.
DrawHistory Constant(int draws) {
  return HistoryFromArchive(
      std::vector<Draw>(static_cast<std::size_t>(draws), MakeDraw(1, 2, 3, 4, 5)));
}

TEST(HeldOutBacktest, HoldsOutTheLastFractionAndScoresOnlyThere) {
  // 364 draws: 109 held out (0.3 x 364 = 109.2), 255 to choose on.
  const HeldOutBacktest test = RunHeldOutBacktest(Constant(364), Strategy::Hot, 0.3, 0);
  EXPECT_EQ(test.heldOutDrawings, 109);
  EXPECT_EQ(test.trainingDrawings, 255);
  // Drawings are indexed from 0, so the first held-out one has the training count as its index.
  EXPECT_EQ(test.heldOut.firstDrawing, 255);
  EXPECT_EQ(test.heldOut.drawings, 109);
  // The hot five match all five in every window: the tie goes to the larger window.
  for (int w = 1; w <= 5; ++w) EXPECT_EQ(test.trainingMeans[w], 5.0) << w;
  EXPECT_EQ(test.chosenWindow, 1);
  EXPECT_EQ(test.heldOut.matchCounts[5], 109);
}

TEST(HeldOutBacktest, OnlyWindowsWithADrawingToTryOnTheFirstPartCanBeChosen) {
  // 30 draws, 9 held out: only the past 10 draws fit in the first 21.
  const HeldOutBacktest test = RunHeldOutBacktest(Constant(30), Strategy::Cold, 0.3, 0);
  EXPECT_EQ(test.trainingDrawings, 21);
  // A window that could not be tried has no mean at all, which differs from the 0.0 of window 5,
  // tried without a match.
  for (int w = 1; w <= 4; ++w) EXPECT_FALSE(test.trainingMeans[w]) << w;
  EXPECT_EQ(test.trainingMeans[5], 0.0);
  EXPECT_EQ(test.chosenWindow, 5);
  EXPECT_EQ(test.heldOut.drawings, 9);
  EXPECT_EQ(test.heldOut.matchCounts[0], 9);
  EXPECT_EQ(test.heldOut.pValue, 1.0);

  // Half of 12 leaves 6 drawings to choose on, fewer than the 10 the shortest window needs. With
  // no window chosen, the held-out drawings are not scored either.
  const HeldOutBacktest none = RunHeldOutBacktest(Constant(12), Strategy::Hot, 0.5, 0);
  EXPECT_FALSE(none.chosenWindow);
  EXPECT_EQ(none.heldOut.drawings, 0);
  EXPECT_FALSE(none.heldOut.pValue);
}

TEST(HeldOutBacktest, TheWindowThatMatchedMostOnTheFirstPartIsScoredOnTheRest) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    const DrawHistory history = TestHistoryOf(game, 500, 0, 11);
    const HeldOutBacktest test = RunHeldOutBacktest(history, Strategy::Hot, 0.4, 0);
    ASSERT_TRUE(test.chosenWindow);
    EXPECT_EQ(test.trainingDrawings, 300);
    for (int w = 1; w <= 5; ++w) {
      // The mean is optional and read with * below, so the test must stop here if it is empty.
      ASSERT_TRUE(test.trainingMeans[w]);
      const Backtest first = RunBacktestOver(history, Strategy::Hot, w, 0, 0, 300);
      EXPECT_EQ(*test.trainingMeans[w], *first.meanMatches);
      EXPECT_LE(*test.trainingMeans[w], *test.trainingMeans[*test.chosenWindow]);
    }
    const Backtest whole = RunBacktest(history, Strategy::Hot, *test.chosenWindow, 0);
    // The held-out drawings' matches are those the whole test gives them.
    const Backtest last = RunBacktestOver(history, Strategy::Hot, *test.chosenWindow, 0, 300, 500);
    EXPECT_EQ(test.heldOut.matchCounts, last.matchCounts);
    EXPECT_EQ(test.heldOut.drawings, 200);
    // The whole run also scores the 200 held-out drawings, so its total can't be smaller.
    EXPECT_LE(test.heldOut.totalMatches, whole.totalMatches);
    EXPECT_EQ(test.heldOut.matchCounts.size(), whole.matchCounts.size());
  }
}

}  // namespace
