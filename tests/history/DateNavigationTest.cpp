#include "history/DateNavigation.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace {

constexpr int StoredDrawCount = 364;

DateSelection ChartPath(int draw) {
  DateSelection s;
  s.SelectedDraw = static_cast<std::int16_t>(draw);
  s.SelectedRow = 364;
  return s;
}

// Data-entry selection on `row` for a history of `drawCount` draws.
DateSelection EntryPath(int row, int drawCount = StoredDrawCount) {
  DateSelection s;
  s.EntryDrawCount = static_cast<std::int16_t>(drawCount);
  s.SelectedRow = static_cast<std::int16_t>(row);
  s.SelectedDraw = static_cast<std::int16_t>(drawCount - 201 + row);
  return s;
}

TEST(InitialSelection, OpensEachPathOnItsDraw) {
  const DateSelection chart = InitialSelection(5, StoredDrawCount);
  EXPECT_EQ(chart.SelectedDraw, 363);
  EXPECT_EQ(chart.SelectedRow, 364);

  const DateSelection graph = InitialSelection(8, StoredDrawCount);
  EXPECT_EQ(graph.SelectedDraw, 0);
  EXPECT_EQ(graph.SelectedRow, 364);

  const DateSelection entry = InitialSelection(7, StoredDrawCount);
  EXPECT_EQ(entry.SelectedDraw, 363);
  EXPECT_EQ(entry.SelectedRow, 200);
  EXPECT_EQ(entry.EntryDrawCount, 364);
}

TEST(InitialSelection, EveryPathFollowsAGrownHistory) {
  const DateSelection entry = InitialSelection(7, 500);
  EXPECT_EQ(entry.SelectedDraw, 499);
  EXPECT_EQ(entry.SelectedRow, 200);
  EXPECT_EQ(entry.EntryDrawCount, 500);

  const DateSelection chart = InitialSelection(5, 500);
  EXPECT_EQ(chart.SelectedDraw, 499);
  EXPECT_EQ(chart.SelectedRow, 500);
  const DateSelection graph = InitialSelection(8, 500);
  EXPECT_EQ(graph.SelectedDraw, 0);
  EXPECT_EQ(graph.SelectedRow, 500);
}

TEST(InitialSelection, AShorterHistoryBoundsTheChartPathsToItsOwnDraws) {
  const DateSelection chart = InitialSelection(5, 250);
  EXPECT_EQ(chart.SelectedDraw, 249);
  EXPECT_EQ(chart.SelectedRow, 250);
  EXPECT_EQ(InitialSelection(8, 250).SelectedRow, 250);
}

struct NavigationCase {
  const char* name;
  int viewState;
  DateSelection start;
  int command;
  int expectedDraw;
  int expectedRow;
};

void PrintTo(const NavigationCase& c, std::ostream* os) {
  *os << c.name;
}

class NavigationTable : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(NavigationTable, MovesAndClampsAsTheTableSays) {
  const NavigationCase& c = GetParam();
  DateSelection s = c.start;
  EXPECT_TRUE(NavigateSelection(s, c.command, c.viewState));
  EXPECT_EQ(s.SelectedDraw, c.expectedDraw);
  EXPECT_EQ(s.SelectedRow, c.expectedRow);
  EXPECT_EQ(s.EntryDrawCount, c.start.EntryDrawCount);
}

// clang-format off
const NavigationCase NavigationCases[] = {
  // Frequency chart path, opening on the last draw.
  {"ChartOneAheadAtLastDrawStays",        5, ChartPath(363), 1022, 363, 364},
  {"ChartEightAheadAtLastDrawStays",      5, ChartPath(363), 1024, 363, 364},
  {"ChartEightBackFromLast",              5, ChartPath(363), 1023, 355, 364},
  {"ChartGoBack100FromLast",              5, ChartPath(363),  301, 263, 364},
  {"ChartGoBack200FromLast",              5, ChartPath(363),  302, 163, 364},
  {"ChartGoBack500FromLastClampsToFirst", 5, ChartPath(363),  303,   0, 364},
  {"ChartGoBack1000FromLastClampsToFirst",5, ChartPath(363),  304,   0, 364},
  {"ChartOneBack",                        5, ChartPath(363), 1021, 362, 364},
  {"ChartFirstEntered",                   5, ChartPath(200), 1025,   0, 364},
  {"ChartLastEntered",                    5, ChartPath(17),  1026, 363, 364},
  // Trend graph path, opening on the first draw.
  {"GraphOneBackAtFirstDrawStays",        8, ChartPath(0),   1021,   0, 364},
  {"GraphOneAheadFromFirst",              8, ChartPath(0),   1022,   1, 364},
  {"GraphOneAheadBelowLast",              8, ChartPath(362), 1022, 363, 364},
  {"GraphGoForward200FromFirst",          8, ChartPath(0),    402, 200, 364},
  {"GraphGoForward100FromFirst",          8, ChartPath(0),    401, 100, 364},
  {"GraphGoForward500ClampsToLast",       8, ChartPath(0),    403, 363, 364},
  {"GraphGoForward1000ClampsToLast",      8, ChartPath(0),    404, 363, 364},
  {"GraphGoForward1000FromMiddle",        8, ChartPath(180),  404, 363, 364},
  {"GraphGoForward100AtBoundClamps",      8, ChartPath(264),  401, 363, 364},
  {"GraphGoForward100JustBelowBound",     8, ChartPath(263),  401, 363, 364},
  {"GraphGoForward100FromBelowBound",     8, ChartPath(262),  401, 362, 364},
  {"GraphEightAheadFrom355",              8, ChartPath(355), 1024, 363, 364},
  {"GraphEightAheadFrom356",              8, ChartPath(356), 1024, 363, 364},
  {"GraphEightAheadFrom357ClampsToLast",  8, ChartPath(357), 1024, 363, 364},
  {"GraphEightAheadFrom300",              8, ChartPath(300), 1024, 308, 364},
  {"EightBackFrom7ClampsToFirst",         8, ChartPath(7),   1023,   0, 364},
  {"EightBackFrom8",                      8, ChartPath(8),   1023,   0, 364},
  {"EightBackFrom9",                      8, ChartPath(9),   1023,   1, 364},
  {"GoBack100From99ClampsToFirst",        8, ChartPath(99),   301,   0, 364},
  {"GoBack100From100",                    8, ChartPath(100),  301,   0, 364},
  {"GoBack100From101",                    8, ChartPath(101),  301,   1, 364},
  {"GoBack1000From999",                   5, ChartPath(999),  304,   0, 364},
  // Data entry path, rows 1..201 of RecentDraws; draw = row + 163 for 364 draws.
  {"EntryOneAheadFromRow200ToRow201",     7, EntryPath(200), 1022, 364, 201},
  {"EntryOneAheadAtRow201Stays",          7, EntryPath(201), 1022, 364, 201},
  {"EntryOneBackAtRow1Stays",             7, EntryPath(1),   1021, 164,   1},
  {"EntryOneBackFromRow2",                7, EntryPath(2),   1021, 164,   1},
  {"EntryEightAheadFromRow193",           7, EntryPath(193), 1024, 364, 201},
  {"EntryEightAheadFromRow194",           7, EntryPath(194), 1024, 364, 201},
  {"EntryEightAheadFromRow200",           7, EntryPath(200), 1024, 364, 201},
  {"EntryEightAheadFromRow192",           7, EntryPath(192), 1024, 363, 200},
  {"EntryEightBackFromRow9",              7, EntryPath(9),   1023, 164,   1},
  {"EntryEightBackFromRow8",              7, EntryPath(8),   1023, 164,   1},
  {"EntryEightBackFromRow3",              7, EntryPath(3),   1023, 164,   1},
  {"EntryEightBackFromRow100",            7, EntryPath(100), 1023, 255,  92},
  {"EntryLastEnteredFromRow201",          7, EntryPath(201), 1026, 363, 200},
  {"EntryLastEnteredFromRow1",            7, EntryPath(1),   1026, 363, 200},
  {"EntryLastEnteredOnGrownHistory",      7, EntryPath(5, 500), 1026, 499, 200},
  {"EntryEightBackOnGrownHistory",        7, EntryPath(4, 500), 1023, 300,   1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Limits, NavigationTable, ::testing::ValuesIn(NavigationCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NavigateSelection, LeavesTheSelectionAloneForCommandsAViewDoesNotHave) {
  struct Unhandled {
    int viewState;
    int command;
  };
  const Unhandled cases[] = {{7, 1025}, {7, 301}, {7, 304}, {7, 401},  {7, 404},   {5, 1020},
                             {8, 1013}, {5, 305}, {8, 405}, {1, 1021}, {11, 1022}, {0, 301}};
  for (const Unhandled& c : cases) {
    DateSelection s = c.viewState == 7 ? EntryPath(57) : ChartPath(57);
    const DateSelection before = s;
    EXPECT_FALSE(NavigateSelection(s, c.command, c.viewState))
        << "view " << c.viewState << " command " << c.command;
    EXPECT_EQ(s.SelectedDraw, before.SelectedDraw);
    EXPECT_EQ(s.SelectedRow, before.SelectedRow);
    EXPECT_EQ(s.EntryDrawCount, before.EntryDrawCount);
  }
}

TEST(NavigateSelection, DataEntryKeepsDrawAndRowTogetherOverAnyWalk) {
  const std::array<int, 5> commands{1021, 1022, 1023, 1024, 1026};
  for (int drawCount : {200, 364, 1000}) {
    std::mt19937 random(static_cast<unsigned>(drawCount));
    DateSelection s = InitialSelection(7, drawCount);
    for (int step = 0; step < 5000; ++step) {
      const int command = commands[random() % commands.size()];
      ASSERT_TRUE(NavigateSelection(s, command, 7));
      ASSERT_EQ(s.SelectedDraw - s.SelectedRow, drawCount - 201)
          << "after command " << command << " at step " << step;
      ASSERT_GE(s.SelectedRow, 1);
      ASSERT_LE(s.SelectedRow, 201);
    }
  }
}

TEST(NavigateSelection, ChartPathsNeverLeaveTheArchiveOverAnyWalk) {
  const std::array<int, 14> commands{1021, 1022, 1023, 1024, 1025, 1026, 301,
                                     302,  303,  304,  401,  402,  403,  404};
  for (int viewState : {5, 8}) {
    std::mt19937 random(static_cast<unsigned>(viewState));
    DateSelection s = InitialSelection(viewState, StoredDrawCount);
    for (int step = 0; step < 5000; ++step) {
      const int command = commands[random() % commands.size()];
      ASSERT_TRUE(NavigateSelection(s, command, viewState));
      ASSERT_GE(s.SelectedDraw, 0) << "after command " << command;
      ASSERT_LE(s.SelectedDraw, 363) << "after command " << command;
      ASSERT_EQ(s.SelectedRow, 364);
    }
  }
}

}  // namespace
