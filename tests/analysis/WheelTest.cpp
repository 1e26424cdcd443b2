#include "analysis/Wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <vector>

#include "analysis/MatchOdds.h"
#include "analysis/WheelBound.h"
#include "analysis/WheelOdds.h"

namespace {

std::vector<int> FirstNumbers(int v, int first = 1) {
  std::vector<int> numbers(v);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

WheelRequest RequestOf(std::vector<int> numbers, int k, WheelGuarantee guarantee) {
  WheelRequest request;
  request.numbers = std::move(numbers);
  request.k = k;
  request.highest = 40;
  request.guarantee = guarantee;
  request.work = 3'000'000;
  return request;
}

// The guarantee, checked the slow way: every subset of the chosen numbers by
// counting to 2^v, each against every ticket by sorted intersection.
bool NaiveKeepsGuarantee(const std::vector<Draw>& tickets, const std::vector<int>& numbers,
                         int matched, int ifDrawn) {
  const int v = static_cast<int>(numbers.size());
  for (long subset = 0; subset < (1L << v); ++subset) {
    std::vector<int> drawn;
    for (int i = 0; i < v; ++i)
      if (subset >> i & 1) drawn.push_back(numbers[i]);
    if (static_cast<int>(drawn.size()) != ifDrawn) continue;
    bool met = false;
    for (const Draw& ticket : tickets) {
      std::vector<int> held(ticket.Numbers().begin(), ticket.Numbers().end());
      std::vector<int> common;
      std::set_intersection(held.begin(), held.end(), drawn.begin(), drawn.end(),
                            std::back_inserter(common));
      met = met || static_cast<int>(common.size()) >= matched;
    }
    if (!met) return false;
  }
  return true;
}

struct SmallWheel {
  int v;
  int k;
  WheelGuarantee guarantee;
  std::int64_t bound;  // worked out by hand
  std::size_t best;    // the fewest tickets possible, where it is known and the search finds it
};

// 2/2 of 6 with k = 3: 15 pairs, 3 per ticket, and each number is in 5 pairs but
// 2 per ticket, so 3 tickets hold it and 6 x 3 / 3 = 6 tickets. 2/2 of 7 and 9
// with k = 3: the Fano plane and the affine plane of order 3. 3/3 of 8 with k = 4:
// the Steiner quadruple system of 14. 2/3 of 6 with k = 3: two disjoint tickets,
// for three numbers drawn of 6 put two in one half. 5/5 of 7 with k = 5: every
// one of the 21 five-sets.
constexpr SmallWheel SmallWheels[] = {
    {6, 3, {2, 2}, 6, 6},  {7, 3, {2, 2}, 7, 7},  {9, 3, {2, 2}, 12, 12}, {8, 4, {3, 3}, 14, 14},
    {10, 5, {2, 2}, 6, 6}, {6, 3, {2, 3}, 2, 2},  {9, 5, {3, 3}, 11, 0},  {11, 5, {3, 4}, 0, 0},
    {12, 6, {4, 5}, 0, 0}, {10, 7, {4, 4}, 0, 0}, {7, 5, {5, 5}, 21, 21}, {5, 5, {3, 3}, 1, 1},
};

TEST(Wheel, KeepsItsGuaranteeByAnIndependentCheckAndMeetsItsBound) {
  for (const SmallWheel& small : SmallWheels) {
    SCOPED_TRACE(testing::Message() << small.v << " numbers, k = " << small.k << ", "
                                    << small.guarantee.matched << "/" << small.guarantee.ifDrawn);
    const auto wheel = MakeWheel(RequestOf(FirstNumbers(small.v, 3), small.k, small.guarantee));
    ASSERT_TRUE(wheel.has_value());
    // The checks below take the wheel's numbers: they must be the ones asked for.
    ASSERT_EQ(wheel->numbers, FirstNumbers(small.v, 3));
    EXPECT_TRUE(wheel->verified);
    EXPECT_TRUE(NaiveKeepsGuarantee(wheel->tickets, wheel->numbers, small.guarantee.matched,
                                    small.guarantee.ifDrawn));
    if (small.bound > 0) {
      EXPECT_EQ(wheel->lowerBound, small.bound);
    }
    EXPECT_GE(static_cast<std::int64_t>(wheel->tickets.size()), wheel->lowerBound);
    if (small.best > 0) {
      EXPECT_EQ(wheel->tickets.size(), small.best);
    }
    for (const Draw& ticket : wheel->tickets) {
      ASSERT_EQ(ticket.count, small.k);
      EXPECT_TRUE(std::is_sorted(ticket.Numbers().begin(), ticket.Numbers().end()));
      for (int n : ticket.Numbers())
        EXPECT_TRUE(std::binary_search(wheel->numbers.begin(), wheel->numbers.end(), n));
    }
  }
}

TEST(Wheel, OneTicketFewerBreaksAnOptimalWheel) {
  const auto wheel = MakeWheel(RequestOf(FirstNumbers(7), 3, {2, 2}));
  ASSERT_TRUE(wheel.has_value());
  for (std::size_t dropped = 0; dropped < wheel->tickets.size(); ++dropped) {
    std::vector<Draw> fewer = wheel->tickets;
    fewer.erase(fewer.begin() + static_cast<long>(dropped));
    EXPECT_FALSE(KeepsGuarantee(fewer, wheel->numbers, {2, 2}));
    EXPECT_FALSE(NaiveKeepsGuarantee(fewer, wheel->numbers, 2, 2));
  }
}

// A full wheel's tickets are its sets: one missing, or one twice in its place, breaks it.
TEST(Wheel, AFullWheelKeepsItsGuaranteeAndOneSetMissingBreaksIt) {
  const auto wheel = MakeWheel(RequestOf(FirstNumbers(8), 5, {5, 5}));
  ASSERT_TRUE(wheel.has_value());
  ASSERT_EQ(wheel->tickets.size(), 56u);
  EXPECT_TRUE(KeepsGuarantee(wheel->tickets, wheel->numbers, {5, 5}));
  for (const std::size_t changed : {std::size_t{0}, std::size_t{31}, std::size_t{55}}) {
    std::vector<Draw> fewer = wheel->tickets;
    fewer.erase(fewer.begin() + static_cast<long>(changed));
    EXPECT_FALSE(KeepsGuarantee(fewer, wheel->numbers, {5, 5}));
    EXPECT_FALSE(NaiveKeepsGuarantee(fewer, wheel->numbers, 5, 5));
    std::vector<Draw> twice = wheel->tickets;
    twice[changed] = twice[(changed + 1) % twice.size()];
    EXPECT_FALSE(KeepsGuarantee(twice, wheel->numbers, {5, 5}));
  }
}

TEST(Wheel, TheSameRequestGivesTheSameTicketsWhateverTheOrderOfTheNumbers) {
  std::vector<int> numbers{29, 3, 17, 8, 22, 11, 14, 1, 26, 5, 19, 30, 9};
  const auto first = MakeWheel(RequestOf(numbers, 5, {3, 3}));
  std::sort(numbers.begin(), numbers.end());
  const auto second = MakeWheel(RequestOf(numbers, 5, {3, 3}));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tickets, second->tickets);
  EXPECT_EQ(first->numbers, numbers);
}

TEST(Wheel, StoppedSearchStillGivesAVerifiedWheel) {
  WheelRequest request = RequestOf(FirstNumbers(15), 5, {3, 3});
  int calls = 0;
  const auto wheel = MakeWheel(request, [&](std::size_t) { return ++calls < 3; });
  ASSERT_TRUE(wheel.has_value());
  ASSERT_EQ(wheel->numbers, FirstNumbers(15));
  EXPECT_TRUE(NaiveKeepsGuarantee(wheel->tickets, wheel->numbers, 3, 3));
}

struct BadRequest {
  std::vector<int> numbers;
  int k;
  WheelGuarantee guarantee;
  const char* named;  // a word of the problem
};

TEST(Wheel, NamesWhatIsWrongWithARequest) {
  const BadRequest cases[] = {
      {FirstNumbers(10), 5, {1, 3}, "2 <= T <= M <= 5"},
      {FirstNumbers(10), 5, {4, 3}, "4/3"},
      {FirstNumbers(10), 5, {3, 6}, "3/6"},
      {FirstNumbers(4), 5, {2, 2}, "not 4"},
      {FirstNumbers(41), 5, {2, 2}, "not 41"},
      {{1, 2, 3, 4, 5, 5}, 5, {2, 2}, "5 is there twice"},
      {{0, 2, 3, 4, 5, 6}, 5, {2, 2}, "1..40"},
      {FirstNumbers(40), 7, {7, 7}, "full wheel"},
      {FirstNumbers(40), 7, {6, 7}, "7-sets to check"},
  };
  for (const BadRequest& bad : cases) {
    const auto problem = WheelProblem(RequestOf(bad.numbers, bad.k, bad.guarantee));
    ASSERT_TRUE(problem.has_value()) << bad.named;
    EXPECT_NE(problem->find(bad.named), std::string::npos) << *problem;
  }
  EXPECT_FALSE(WheelProblem(RequestOf(FirstNumbers(40), 7, {3, 4})).has_value());
}

TEST(WheelBound, SchoenheimBoundsWorkedOutByHand) {
  EXPECT_EQ(SchoenheimBound(6, 3, 2), 6);    // ceil(6/3 ceil(5/2))
  EXPECT_EQ(SchoenheimBound(9, 5, 3), 11);   // ceil(9/5 ceil(8/4 ceil(7/3)))
  EXPECT_EQ(SchoenheimBound(17, 5, 3), 68);  // ceil(17/5 ceil(16/4 ceil(15/3)))
  EXPECT_EQ(SchoenheimBound(12, 5, 4), 113);
  EXPECT_EQ(SchoenheimBound(10, 5, 1), 2);
}

TEST(WheelBound, BoundsOfWeakerGuaranteesHoldForKnownWheels) {
  // 2/3 of 10 with k = 5: two disjoint tickets; 2/4 of 9 with k = 3: three.
  EXPECT_EQ(WheelLowerBound(10, 5, {2, 3}), 2);
  EXPECT_EQ(WheelLowerBound(9, 3, {2, 4}), 3);
  EXPECT_EQ(WheelLowerBound(5, 5, {3, 3}), 1);
  // A stronger guarantee never needs fewer tickets.
  for (int v = 6; v <= 20; ++v)
    EXPECT_LE(WheelLowerBound(v, 5, {2, 4}), WheelLowerBound(v, 5, {2, 3})) << v;
}

// Every one of the 142,506 drawings of five of 30 against the tickets.
double CountedWinChance(const std::vector<Draw>& tickets, int matched) {
  std::int64_t wins = 0;
  for (int a = 1; a <= 30; ++a)
    for (int b = a + 1; b <= 30; ++b)
      for (int c = b + 1; c <= 30; ++c)
        for (int d = c + 1; d <= 30; ++d)
          for (int e = d + 1; e <= 30; ++e) {
            const Draw drawn = [&] {
              Draw draw = EmptyDraw(5);
              draw.numbers = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                              static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                              static_cast<std::uint8_t>(e)};
              return draw;
            }();
            wins += std::any_of(tickets.begin(), tickets.end(), [&](const Draw& ticket) {
              int common = 0;
              for (int n : ticket.Numbers()) common += drawn.Contains(n);
              return common >= matched;
            });
          }
  return static_cast<double>(wins) / 142506.0;
}

TEST(WheelOdds, TheWheelsChanceIsTheShareOfDrawingsItWinsAndRandomTicketsAreIndependent) {
  const WheelGuarantee guarantees[] = {{2, 2}, {2, 3}, {3, 4}};
  for (const WheelGuarantee& guarantee : guarantees) {
    const auto wheel = MakeWheel(RequestOf({2, 5, 8, 11, 13, 17, 19, 23, 27, 30}, 5, guarantee));
    ASSERT_TRUE(wheel.has_value());
    const WheelOdds odds =
        OddsOfWheel(wheel->tickets, wheel->numbers, 5, 30, guarantee.matched, guarantee.ifDrawn);
    EXPECT_NEAR(odds.wheel, CountedWinChance(wheel->tickets, guarantee.matched), 1e-12);
    double one = 0;
    for (int j = guarantee.matched; j <= 5; ++j) one += MatchProbability(j, 5, 30);
    EXPECT_NEAR(odds.random, 1 - std::pow(1 - one, static_cast<double>(wheel->tickets.size())),
                1e-12);
  }
}

}  // namespace
