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
  s.EntryDrawCount = drawCount;
  s.SelectedRow = row;
  s.SelectedDraw = drawCount - 201 + row;
  return s;
}

struct InitialCase {
  const char* name;
  SelectionStart start;
  int drawCount;
  int expectedDraw;
  int expectedRow;
  int expectedEntryDrawCount;
};

void PrintTo(const InitialCase& c, std::ostream* os) {
  *os << c.name;
}

class InitialSelectionTable : public ::testing::TestWithParam<InitialCase> {};

TEST_P(InitialSelectionTable, OpensEachPathOnItsDraw) {
  const InitialCase& c = GetParam();
  const DateSelection s = InitialSelection(c.start, c.drawCount);
  EXPECT_EQ(s.SelectedDraw, c.expectedDraw);
  EXPECT_EQ(s.SelectedRow, c.expectedRow);
  EXPECT_EQ(s.EntryDrawCount, c.expectedEntryDrawCount);
}

// The chart and graph paths are bound by the history's own draws, whether it
// is the stored one, a grown one or a shorter one; only the data-entry path
// sets EntryDrawCount.
// clang-format off
const InitialCase InitialCases[] = {
  {"ChartOnTheStoredHistory",  SelectionStart::LastDraw,        StoredDrawCount, 363, 364,   0},
  {"GraphOnTheStoredHistory",  SelectionStart::FirstDraw,       StoredDrawCount,   0, 364,   0},
  {"EntryOnTheStoredHistory",  SelectionStart::LastEnteredDraw, StoredDrawCount, 363, 200, 364},
  {"ChartOnAGrownHistory",     SelectionStart::LastDraw,        500,             499, 500,   0},
  {"GraphOnAGrownHistory",     SelectionStart::FirstDraw,       500,               0, 500,   0},
  {"EntryOnAGrownHistory",     SelectionStart::LastEnteredDraw, 500,             499, 200, 500},
  {"ChartOnAShorterHistory",   SelectionStart::LastDraw,        250,             249, 250,   0},
  {"GraphOnAShorterHistory",   SelectionStart::FirstDraw,       250,               0, 250,   0},
  {"EntryOnAShorterHistory",   SelectionStart::LastEnteredDraw, 250,             249, 200, 250},
  // Four drawings a day for 30 years: more draws than 16 bits count.
  {"ChartOnAHistoryOf40000",   SelectionStart::LastDraw,        40000,         39999, 40000,     0},
  {"EntryOnAHistoryOf40000",   SelectionStart::LastEnteredDraw, 40000,         39999,   200, 40000},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Paths, InitialSelectionTable, ::testing::ValuesIn(InitialCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(InitialSelection, EachStartOpensItsPath) {
  EXPECT_EQ(PathOf(SelectionStart::LastDraw), SelectionPath::ChartOrGraph);
  EXPECT_EQ(PathOf(SelectionStart::FirstDraw), SelectionPath::ChartOrGraph);
  EXPECT_EQ(PathOf(SelectionStart::LastEnteredDraw), SelectionPath::DataEntry);
}

// The names of the navigation table.
using enum DateStep;
constexpr SelectionPath Chart = SelectionPath::ChartOrGraph;
constexpr SelectionPath Entry = SelectionPath::DataEntry;

struct NavigationCase {
  const char* name;
  SelectionPath path;
  DateSelection start;
  DateStep step;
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
  EXPECT_TRUE(NavigateSelection(s, c.step, c.path));
  EXPECT_EQ(s.SelectedDraw, c.expectedDraw);
  EXPECT_EQ(s.SelectedRow, c.expectedRow);
  EXPECT_EQ(s.EntryDrawCount, c.start.EntryDrawCount);
}

// clang-format off
const NavigationCase NavigationCases[] = {
  // Frequency chart path, opening on the last draw.
  {"ChartOneAheadAtLastDrawStays",         Chart, ChartPath(363),    OneDrawAhead,     363, 364},
  {"ChartEightAheadAtLastDrawStays",       Chart, ChartPath(363),    EightDrawsAhead,  363, 364},
  {"ChartEightBackFromLast",               Chart, ChartPath(363),    EightDrawsBack,   355, 364},
  {"ChartGoBack100FromLast",               Chart, ChartPath(363),    GoBack100,        263, 364},
  {"ChartGoBack200FromLast",               Chart, ChartPath(363),    GoBack200,        163, 364},
  {"ChartGoBack500FromLastClampsToFirst",  Chart, ChartPath(363),    GoBack500,          0, 364},
  {"ChartGoBack1000FromLastClampsToFirst", Chart, ChartPath(363),    GoBack1000,         0, 364},
  {"ChartOneBack",                         Chart, ChartPath(363),    OneDrawBack,      362, 364},
  {"ChartFirstEntered",                    Chart, ChartPath(200),    FirstEnteredDraw,   0, 364},
  {"ChartLastEntered",                     Chart, ChartPath(17),     LastEnteredDraw,  363, 364},
  // Trend graph path, opening on the first draw.
  {"GraphOneBackAtFirstDrawStays",         Chart, ChartPath(0),      OneDrawBack,        0, 364},
  {"GraphOneAheadFromFirst",               Chart, ChartPath(0),      OneDrawAhead,       1, 364},
  {"GraphOneAheadBelowLast",               Chart, ChartPath(362),    OneDrawAhead,     363, 364},
  {"GraphGoForward200FromFirst",           Chart, ChartPath(0),      GoForward200,     200, 364},
  {"GraphGoForward100FromFirst",           Chart, ChartPath(0),      GoForward100,     100, 364},
  {"GraphGoForward500ClampsToLast",        Chart, ChartPath(0),      GoForward500,     363, 364},
  {"GraphGoForward1000ClampsToLast",       Chart, ChartPath(0),      GoForward1000,    363, 364},
  {"GraphGoForward1000FromMiddle",         Chart, ChartPath(180),    GoForward1000,    363, 364},
  {"GraphGoForward100AtBoundClamps",       Chart, ChartPath(264),    GoForward100,     363, 364},
  {"GraphGoForward100JustBelowBound",      Chart, ChartPath(263),    GoForward100,     363, 364},
  {"GraphGoForward100FromBelowBound",      Chart, ChartPath(262),    GoForward100,     362, 364},
  {"GraphEightAheadFrom355",               Chart, ChartPath(355),    EightDrawsAhead,  363, 364},
  {"GraphEightAheadFrom356",               Chart, ChartPath(356),    EightDrawsAhead,  363, 364},
  {"GraphEightAheadFrom357ClampsToLast",   Chart, ChartPath(357),    EightDrawsAhead,  363, 364},
  {"GraphEightAheadFrom300",               Chart, ChartPath(300),    EightDrawsAhead,  308, 364},
  {"EightBackFrom7ClampsToFirst",          Chart, ChartPath(7),      EightDrawsBack,     0, 364},
  {"EightBackFrom8",                       Chart, ChartPath(8),      EightDrawsBack,     0, 364},
  {"EightBackFrom9",                       Chart, ChartPath(9),      EightDrawsBack,     1, 364},
  {"GoBack100From99ClampsToFirst",         Chart, ChartPath(99),     GoBack100,          0, 364},
  {"GoBack100From100",                     Chart, ChartPath(100),    GoBack100,          0, 364},
  {"GoBack100From101",                     Chart, ChartPath(101),    GoBack100,          1, 364},
  {"GoBack1000From999",                    Chart, ChartPath(999),    GoBack1000,         0, 364},
  // Data entry path, rows 1..201 of RecentDraws; draw = row + 163 for 364 draws.
  {"EntryOneAheadFromRow200ToRow201",      Entry, EntryPath(200),    OneDrawAhead,     364, 201},
  {"EntryOneAheadAtRow201Stays",           Entry, EntryPath(201),    OneDrawAhead,     364, 201},
  {"EntryOneBackAtRow1Stays",              Entry, EntryPath(1),      OneDrawBack,      164,   1},
  {"EntryOneBackFromRow2",                 Entry, EntryPath(2),      OneDrawBack,      164,   1},
  {"EntryEightAheadFromRow193",            Entry, EntryPath(193),    EightDrawsAhead,  364, 201},
  {"EntryEightAheadFromRow194",            Entry, EntryPath(194),    EightDrawsAhead,  364, 201},
  {"EntryEightAheadFromRow200",            Entry, EntryPath(200),    EightDrawsAhead,  364, 201},
  {"EntryEightAheadFromRow192",            Entry, EntryPath(192),    EightDrawsAhead,  363, 200},
  {"EntryEightBackFromRow9",               Entry, EntryPath(9),      EightDrawsBack,   164,   1},
  {"EntryEightBackFromRow8",               Entry, EntryPath(8),      EightDrawsBack,   164,   1},
  {"EntryEightBackFromRow3",               Entry, EntryPath(3),      EightDrawsBack,   164,   1},
  {"EntryEightBackFromRow100",             Entry, EntryPath(100),    EightDrawsBack,   255,  92},
  {"EntryLastEnteredFromRow201",           Entry, EntryPath(201),    LastEnteredDraw,  363, 200},
  {"EntryLastEnteredFromRow1",             Entry, EntryPath(1),      LastEnteredDraw,  363, 200},
  {"EntryLastEnteredOnGrownHistory",       Entry, EntryPath(5, 500), LastEnteredDraw,  499, 200},
  {"EntryEightBackOnGrownHistory",         Entry, EntryPath(4, 500), EightDrawsBack,   300,   1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Limits, NavigationTable, ::testing::ValuesIn(NavigationCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A history of fewer than 200 draws starts the data-entry path at the row of
// its first draw; one that holds its calendar's last drawing ends it at row 200.
struct BoundedCase {
  const char* name;
  DateSelection start;
  DateStep step;
  int maximumDraws;
  int expectedDraw;
  int expectedRow;
};

void PrintTo(const BoundedCase& c, std::ostream* os) {
  *os << c.name;
}

class BoundedEntryTable : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedEntryTable, NeverSelectsAnEmptyRowOrADrawingPastTheCalendar) {
  const BoundedCase& c = GetParam();
  DateSelection s = c.start;
  EXPECT_TRUE(NavigateSelection(s, c.step, Entry, c.maximumDraws));
  EXPECT_EQ(s.SelectedDraw, c.expectedDraw);
  EXPECT_EQ(s.SelectedRow, c.expectedRow);
}

// For 30 draws the first is on row 171; for one draw on row 200.
// clang-format off
const BoundedCase BoundedCases[] = {
  {"OneBackAtTheFirstDrawStays",        EntryPath(171, 30), OneDrawBack,     5000,  0, 171},
  {"OneBackToTheFirstDraw",             EntryPath(172, 30), OneDrawBack,     5000,  0, 171},
  {"EightBackClampsToTheFirstDraw",     EntryPath(175, 30), EightDrawsBack,  5000,  0, 171},
  {"EightBackFromEightAfterTheFirst",   EntryPath(179, 30), EightDrawsBack,  5000,  0, 171},
  {"EightBackFromNineAfterTheFirst",    EntryPath(180, 30), EightDrawsBack,  5000,  1, 172},
  {"OneAheadToTheNextDrawing",          EntryPath(200, 30), OneDrawAhead,    5000, 30, 201},
  {"OneDrawHistoryCannotGoBack",        EntryPath(200, 1),  OneDrawBack,     5000,  0, 200},
  {"OneDrawHistoryEightBackStays",      EntryPath(200, 1),  EightDrawsBack,  5000,  0, 200},
  {"OneDrawHistoryOffersTheNext",       EntryPath(200, 1),  OneDrawAhead,    5000,  1, 201},
  {"FullHistoryOneAheadStays",          EntryPath(200, 300), OneDrawAhead,    300, 299, 200},
  {"FullHistoryEightAheadStopsAtLast",  EntryPath(195, 300), EightDrawsAhead, 300, 299, 200},
  {"FullHistoryEightAheadFrom192",      EntryPath(192, 300), EightDrawsAhead, 300, 299, 200},
  {"FullHistoryEightAheadFrom191",      EntryPath(191, 300), EightDrawsAhead, 300, 298, 199},
  {"OneDrawingLeftIsOffered",           EntryPath(200, 299), OneDrawAhead,    300, 299, 201},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ShortAndFullHistories, BoundedEntryTable,
                         ::testing::ValuesIn(BoundedCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NavigateSelection, DataEntryStaysOnTheDrawsThereAreAndTheNextOneOverAnyWalk) {
  const std::array<DateStep, 5> steps{OneDrawBack, OneDrawAhead, EightDrawsBack, EightDrawsAhead,
                                      LastEnteredDraw};
  struct History {
    int drawCount;
    int maximumDraws;
  };
  for (const History h : {History{1, 100}, History{30, 100}, History{199, 5000}, History{250, 250},
                          History{30, 30}}) {
    std::mt19937 random(static_cast<unsigned>(h.drawCount));
    DateSelection s = InitialSelection(SelectionStart::LastEnteredDraw, h.drawCount);
    const int lastDraw = h.drawCount < h.maximumDraws ? h.drawCount : h.drawCount - 1;
    for (int n = 0; n < 2000; ++n) {
      const DateStep step = steps[random() % steps.size()];
      ASSERT_TRUE(NavigateSelection(s, step, Entry, h.maximumDraws));
      ASSERT_EQ(s.SelectedDraw - s.SelectedRow, h.drawCount - 201);
      ASSERT_GE(s.SelectedDraw, 0)
          << h.drawCount << " draws, after step " << static_cast<int>(step);
      ASSERT_LE(s.SelectedDraw, lastDraw) << h.drawCount << " draws";
    }
  }
}

// The view states and commands that are no step of a view are the command
// table's to tell apart (tests/app/DateCommandsTest.cpp).
TEST(NavigateSelection, TheDataEntryPathHasNoFirstEnteredDrawAndNoGoMenus) {
  for (DateStep step : {FirstEnteredDraw, GoBack100, GoBack200, GoBack500, GoBack1000, GoForward100,
                        GoForward200, GoForward500, GoForward1000}) {
    DateSelection s = EntryPath(57);
    const DateSelection before = s;
    EXPECT_FALSE(NavigateSelection(s, step, Entry)) << "step " << static_cast<int>(step);
    EXPECT_EQ(s.SelectedDraw, before.SelectedDraw);
    EXPECT_EQ(s.SelectedRow, before.SelectedRow);
    EXPECT_EQ(s.EntryDrawCount, before.EntryDrawCount);
  }
}

TEST(NavigateSelection, DataEntryKeepsDrawAndRowTogetherOverAnyWalk) {
  const std::array<DateStep, 5> steps{OneDrawBack, OneDrawAhead, EightDrawsBack, EightDrawsAhead,
                                      LastEnteredDraw};
  for (int drawCount : {200, 364, 1000}) {
    std::mt19937 random(static_cast<unsigned>(drawCount));
    DateSelection s = InitialSelection(SelectionStart::LastEnteredDraw, drawCount);
    for (int n = 0; n < 5000; ++n) {
      const DateStep step = steps[random() % steps.size()];
      ASSERT_TRUE(NavigateSelection(s, step, Entry));
      ASSERT_EQ(s.SelectedDraw - s.SelectedRow, drawCount - 201)
          << "after step " << static_cast<int>(step) << " at move " << n;
      ASSERT_GE(s.SelectedRow, 1);
      ASSERT_LE(s.SelectedRow, 201);
    }
  }
}

TEST(NavigateSelection, ChartPathsNeverLeaveTheArchiveOverAnyWalk) {
  const std::array<DateStep, 14> steps{
      OneDrawBack,     OneDrawAhead, EightDrawsBack, EightDrawsAhead, FirstEnteredDraw,
      LastEnteredDraw, GoBack100,    GoBack200,      GoBack500,       GoBack1000,
      GoForward100,    GoForward200, GoForward500,   GoForward1000};
  struct Walk {
    SelectionStart start;
    unsigned seed;
  };
  for (const Walk walk : {Walk{SelectionStart::LastDraw, 5}, Walk{SelectionStart::FirstDraw, 8}}) {
    std::mt19937 random(walk.seed);
    DateSelection s = InitialSelection(walk.start, StoredDrawCount);
    for (int n = 0; n < 5000; ++n) {
      const DateStep step = steps[random() % steps.size()];
      ASSERT_TRUE(NavigateSelection(s, step, Chart));
      ASSERT_GE(s.SelectedDraw, 0) << "after step " << static_cast<int>(step);
      ASSERT_LE(s.SelectedDraw, 363) << "after step " << static_cast<int>(step);
      ASSERT_EQ(s.SelectedRow, 364);
    }
  }
}

}  // namespace
