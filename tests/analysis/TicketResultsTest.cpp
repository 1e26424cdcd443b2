// What a kept ticket did in the drawings it was played for, and the line an
// update says about the drawings it brought.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/TicketResults.h"
#include "tests/support/TestGames.h"

namespace {

// Counted the plain way, number by number, for comparison.
int SlowMatches(const Draw& ticket, const Draw& draw) {
  int count = 0;
  for (int i = 0; i < ticket.count; ++i)
    for (int j = 0; j < draw.count; ++j) count += ticket.numbers[i] == draw.numbers[j] ? 1 : 0;
  return count;
}

TEST(TicketResults, EveryGamesTicketGetsOneResultPerDrawingPlayedWithItsMatches) {
  for (const Game& game : TestGames()) {
    const DrawHistory history = TestHistoryOf(game, 60, 10);
    std::mt19937 generator(5);
    Draw numbers = RandomDrawOf(game, generator);
    if (game.bonusOf == 0) numbers.bonusCount = 0;
    struct Played {
      int from, drawings, first, count;
    };
    // Before the history, inside it, open-ended and past its end.
    const Played cases[] = {{0, 0, 10, 60}, {0, 15, 10, 5}, {30, 10, 30, 10},
                            {65, 0, 65, 5}, {69, 4, 69, 1}, {80, 0, 0, 0}};
    for (const Played& played : cases) {
      const std::vector<TicketResult> results =
          ResultsOf(history, Ticket{1, "", numbers, played.from, played.drawings});
      ASSERT_EQ(static_cast<int>(results.size()), played.count) << game.id << " " << played.from;
      for (int i = 0; i < played.count; ++i) {
        const TicketResult& result = results[static_cast<std::size_t>(i)];
        EXPECT_EQ(result.index, played.first + i);
        const Draw& draw = history.DrawArchive[static_cast<std::size_t>(result.index - 10)];
        EXPECT_EQ(result.matches, SlowMatches(numbers, draw));
        const bool bonusDrawnAmongMine =
            game.bonusNumbers > 0 && (game.bonusOf == 0 ? numbers.Contains(draw.bonus[0])
                                                        : numbers.bonus[0] == draw.bonus[0]);
        EXPECT_EQ(result.bonusMatched, bonusDrawnAmongMine ? 1 : 0);
      }
    }
  }
}

TEST(TicketResults, TheNewsCountsTicketsByMatchesForEachDrawingTheyArePlayedFor) {
  DrawHistory history = TestHistoryOf(LittleLotto(), 5, 0);
  const Draw drawn = history.DrawArchive[4];
  Draw three = drawn;
  three.numbers = {drawn.numbers[0], drawn.numbers[1], drawn.numbers[2], 0, 0};
  // Three of the drawing's numbers and two that it does not hold.
  std::uint8_t next = 1;
  for (int k = 3; k < 5; ++k) {
    while (drawn.Contains(next) || std::count(three.numbers.begin(), three.numbers.end(), next))
      ++next;
    three.numbers[k] = next++;
  }
  std::sort(three.numbers.begin(), three.numbers.begin() + 5);
  const std::vector<Ticket> tickets = {
      {1, "", three, 0, 0}, {2, "", three, 4, 1}, {3, "", drawn, 0, 0}, {4, "", drawn, 0, 4}};
  EXPECT_EQ(
      TicketNews(history, tickets, std::vector<int>{4}),
      (std::vector<std::string>{"1 ticket matched 5 numbers on " + DrawingDateText(history, 4),
                                "2 tickets matched 3 numbers on " + DrawingDateText(history, 4)}));
  EXPECT_TRUE(TicketNews(history, {}, std::vector<int>{0, 1, 2, 3, 4}).empty());
  EXPECT_TRUE(TicketNews(history, std::vector<Ticket>{{5, "", three, 6, 0}},
                         std::vector<int>{0, 1, 2, 3, 4, 9})
                  .empty());
  EXPECT_EQ(DrawingDateText(TestHistoryOf(LittleLotto(), 1, 0), 0), "Friday October 28, 1994");
}

TEST(TicketResults, ADrawingWhereNoTicketMatchedSaysSo) {
  const DrawHistory history = TestHistoryOf(LittleLotto(), 2, 0);
  const Draw drawn = history.DrawArchive[1];
  Draw none = drawn;
  std::uint8_t next = 1;
  for (int k = 0; k < 5; ++k) {
    while (drawn.Contains(next)) ++next;
    none.numbers[k] = next++;
  }
  const std::vector<Ticket> one = {{1, "", none, 0, 0}};
  const std::vector<Ticket> two = {{1, "", none, 0, 0}, {2, "", none, 0, 0}};
  const std::string date = DrawingDateText(history, 1);
  EXPECT_EQ(TicketNews(history, one, std::vector<int>{1}),
            std::vector<std::string>{"The one ticket played matched no number on " + date});
  EXPECT_EQ(TicketNews(history, two, std::vector<int>{1}),
            std::vector<std::string>{"None of the 2 tickets played matched a number on " + date});
}

TEST(TicketResults, TheNewsTextKeepsTheLastLinesAndSaysHowManyWereLeftOut) {
  const std::vector<std::string> lines = {"a", "b", "c"};
  EXPECT_EQ(NewsText(lines, 8), "a.\nb.\nc.");
  EXPECT_EQ(
      NewsText(lines, 2),
      "1 line about earlier drawings left out (drawlens report tickets has every one).\nb.\nc.");
  EXPECT_EQ(NewsText({}), "");
}

}  // namespace
