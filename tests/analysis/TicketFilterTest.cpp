#include "analysis/TicketFilterScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "analysis/MatchOdds.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace {

// The filter's words read the slow way, from the whole list of numbers.
bool NaivePasses(const TicketFilter& filter, const std::vector<int>& set, int highest,
                 const std::set<std::vector<int>>& drawn) {
  int sum = 0;
  int odd = 0;
  int high = 0;
  int consecutive = 0;
  for (int n : set) {
    sum += n;
    odd += n % 2 == 1;
    high += 2 * n > highest - highest % 2;  // above N/2, N/2 rounded down
    consecutive += std::find(set.begin(), set.end(), n + 1) != set.end();
  }
  int mostInDecade = 0;
  for (int group = 0; group * 10 < highest; ++group)
    mostInDecade =
        std::max(mostInDecade, static_cast<int>(std::count_if(set.begin(), set.end(), [&](int n) {
                   return n > group * 10 && n <= group * 10 + 10;
                 })));
  const auto in = [&](const std::optional<FilterRange>& range, int value) {
    return !range || (value >= range->low && value <= range->high);
  };
  for (int n : filter.include)
    if (std::count(set.begin(), set.end(), n) == 0) return false;
  for (int n : filter.exclude)
    if (std::count(set.begin(), set.end(), n) > 0) return false;
  return in(filter.sum, sum) && in(filter.odd, odd) && in(filter.high, high) &&
         in(filter.consecutive, consecutive) &&
         (!filter.decades || mostInDecade <= *filter.decades) &&
         !(filter.notDrawn && drawn.count(set) > 0);
}

struct NaiveCount {
  std::int64_t passing = 0;
  std::vector<std::vector<int>> first;
};

NaiveCount NaiveFiveOf30(const TicketFilter& filter, const std::vector<Draw>& history) {
  std::set<std::vector<int>> drawn;
  for (const Draw& draw : history) drawn.insert({draw.Numbers().begin(), draw.Numbers().end()});
  NaiveCount count;
  for (int a = 1; a <= 30; ++a)
    for (int b = a + 1; b <= 30; ++b)
      for (int c = b + 1; c <= 30; ++c)
        for (int d = c + 1; d <= 30; ++d)
          for (int e = d + 1; e <= 30; ++e)
            if (NaivePasses(filter, {a, b, c, d, e}, 30, drawn)) {
              ++count.passing;
              if (count.first.size() < 20) count.first.push_back({a, b, c, d, e});
            }
  return count;
}

std::vector<std::vector<int>> ListsOf(const std::vector<Draw>& sets) {
  std::vector<std::vector<int>> lists;
  for (const Draw& set : sets) lists.push_back({set.Numbers().begin(), set.Numbers().end()});
  return lists;
}

std::vector<TicketFilter> FiltersOfFiveOf30() {
  std::vector<TicketFilter> filters(10);
  filters[1].sum = FilterRange{60, 95};
  filters[2].odd = FilterRange{2, 3};
  filters[3].high = FilterRange{0, 1};
  filters[4].consecutive = FilterRange{1, 4};
  filters[5].decades = 2;
  filters[6].include = {30, 7};
  filters[6].exclude = {8, 9, 10};
  filters[7].notDrawn = true;
  filters[8].sum = FilterRange{15, 20};  // the very lowest sets
  filters[8].consecutive = FilterRange{0, 3};
  filters[9].sum = FilterRange{70, 85};
  filters[9].odd = FilterRange{1, 4};
  filters[9].high = FilterRange{2, 3};
  filters[9].consecutive = FilterRange{0, 0};
  filters[9].decades = 3;
  filters[9].exclude = {13, 17};
  filters[9].include = {21};
  filters[9].notDrawn = true;
  return filters;
}

TEST(TicketFilterScan, FiveOf30CountsAndSetsAgreeWithANaiveEnumeration) {
  const DrawHistory history = TestHistoryOf(LittleLotto(), 400);
  const std::vector<Draw> drawn(history.DrawArchive.begin(), history.DrawArchive.end());
  const std::vector<TicketFilter> filters = FiltersOfFiveOf30();
  for (std::size_t f = 0; f < filters.size(); ++f) {
    SCOPED_TRACE(testing::Message() << "filter " << f);
    const TicketFilterScan scan = ScanTickets(filters[f], 5, 30, drawn, 20);
    const NaiveCount naive = NaiveFiveOf30(filters[f], drawn);
    EXPECT_EQ(scan.sets, 142506);
    EXPECT_EQ(scan.passing, naive.passing);
    EXPECT_EQ(ListsOf(scan.first), naive.first);
    std::set<std::vector<int>> none;
    int historyPassing = 0;
    for (const Draw& draw : drawn)
      historyPassing +=
          NaivePasses(filters[f], {draw.Numbers().begin(), draw.Numbers().end()}, 30, none) &&
          !filters[f].notDrawn;
    EXPECT_EQ(scan.historyDrawings, 400);
    EXPECT_EQ(scan.historyPassing, historyPassing);
  }
  // Unfiltered, every set passes; not drawn, all but the different sets drawn.
  EXPECT_EQ(ScanTickets(filters[0], 5, 30, drawn, 0).passing, 142506);
  const std::vector<std::vector<int>> lists = ListsOf(drawn);
  const std::set<std::vector<int>> different(lists.begin(), lists.end());
  EXPECT_EQ(ScanTickets(filters[7], 5, 30, drawn, 0).passing,
            142506 - static_cast<std::int64_t>(different.size()));
}

TEST(TicketFilterScan, SixOf49CountsAgreeWithClosedFormsAndNestedLoops) {
  TicketFilter odd;
  odd.odd = FilterRange{3, 3};  // 25 odd numbers, 24 even
  EXPECT_EQ(ScanTickets(odd, 6, 49, {}, 0).passing, Choose(25, 3) * Choose(24, 3));
  TicketFilter high;
  high.high = FilterRange{4, 6};  // 25..49 are above 24
  EXPECT_EQ(ScanTickets(high, 6, 49, {}, 0).passing,
            Choose(25, 4) * Choose(24, 2) + Choose(25, 5) * 24 + Choose(25, 6));
  TicketFilter apart;
  apart.consecutive = FilterRange{0, 0};  // no two neighbours: C(N - k + 1, k)
  EXPECT_EQ(ScanTickets(apart, 6, 49, {}, 0).passing, Choose(44, 6));
  TicketFilter chosen;
  chosen.include = {1, 49};
  chosen.exclude = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(ScanTickets(chosen, 6, 49, {}, 0).passing, Choose(37, 4));

  TicketFilter sumAndDecades;
  sumAndDecades.sum = FilterRange{140, 160};
  sumAndDecades.decades = 2;
  std::int64_t counted = 0;
  int group[6];
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b)
      for (int c = b + 1; c <= 49; ++c)
        for (int d = c + 1; d <= 49; ++d)
          for (int e = d + 1; e <= 49; ++e)
            for (int f = e + 1; f <= 49; ++f) {
              const int sum = a + b + c + d + e + f;
              if (sum < 140 || sum > 160) continue;
              const int numbers[6] = {a, b, c, d, e, f};
              int most = 0;
              for (int i = 0; i < 6; ++i) {
                group[i] = 0;
                for (int j = 0; j < 6; ++j)
                  group[i] += (numbers[j] - 1) / 10 == (numbers[i] - 1) / 10;
                most = std::max(most, group[i]);
              }
              counted += most <= 2;
            }
  const TicketFilterScan scan = ScanTickets(sumAndDecades, 6, 49, {}, 0);
  EXPECT_EQ(scan.sets, 13983816);
  EXPECT_EQ(scan.passing, counted);
}

TEST(TicketFilterScan, EveryGameCountsItsSetsAndItsOddOnes) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    const int odd = (game.of + 1) / 2;
    TicketFilter filter;
    filter.odd = FilterRange{1, 2};
    const TicketFilterScan scan = ScanTickets(filter, game.numbers, game.of, {}, 3);
    EXPECT_EQ(scan.sets, Choose(game.of, game.numbers));
    EXPECT_EQ(scan.passing, Choose(odd, 1) * Choose(game.of - odd, game.numbers - 1) +
                                Choose(odd, 2) * Choose(game.of - odd, game.numbers - 2));
    ASSERT_EQ(scan.first.size(), 3u);
    EXPECT_EQ(scan.first[0].count, game.numbers);
  }
}

TEST(PickPassingSets, PicksDifferentPassingSetsTheSameWayForTheSameSeed) {
  TicketFilter filter;
  filter.sum = FilterRange{70, 80};
  filter.odd = FilterRange{2, 3};
  const auto picked = PickPassingSets(filter, 5, 30, {}, 12, 2027);
  ASSERT_EQ(picked.size(), 12u);
  EXPECT_EQ(PickPassingSets(filter, 5, 30, {}, 12, 2027), picked);
  EXPECT_NE(PickPassingSets(filter, 5, 30, {}, 12, 2028), picked);
  std::set<std::vector<int>> different;
  for (const Draw& set : picked) {
    EXPECT_TRUE(PassesFilter(filter, set.Numbers(), 30));
    different.insert({set.Numbers().begin(), set.Numbers().end()});
  }
  EXPECT_EQ(different.size(), picked.size());
  EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end(),
                             [](const Draw& a, const Draw& b) { return a.numbers < b.numbers; }));
  // Fewer pass than asked for: all of them.
  TicketFilter few;
  few.sum = FilterRange{15, 16};
  EXPECT_EQ(ListsOf(PickPassingSets(few, 5, 30, {}, 10, 1)),
            (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}));
}

}  // namespace
