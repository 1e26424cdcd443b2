#include "history/DrawCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/DrawDayLookup.h"

namespace {

// Every drawing day from the first drawing to the end of 2099, walked day by
// day: Monday, Wednesday and Friday, except Christmas Days of 1995..2052.
const std::vector<CivilDate>& ReferenceCalendar() {
  static const std::vector<CivilDate> dates = [] {
    std::vector<CivilDate> result;
    for (long z = DaysFromCivil({1994, 10, 28}); z <= DaysFromCivil({2099, 12, 31}); ++z) {
      const CivilDate date = CivilFromDays(z);
      const int weekday = WeekdayOf(date);
      const bool christmas = date.month == 12 && date.day == 25;
      if (weekday % 2 == 1 && !(christmas && date.year <= 2052)) result.push_back(date);
    }
    return result;
  }();
  return dates;
}

struct NamedDate {
  const char* name;
  int index;
  const char* weekday;
  int day, month, year;
};

const NamedDate NamedDates[] = {
    {"first drawing", 0, "Friday", 28, 10, 1994},
    {"second drawing", 1, "Monday", 31, 10, 1994},
    {"third drawing, first month change", 2, "Wednesday", 2, 11, 1994},
    {"last before Christmas 1995 (a threshold)", 180, "Friday", 22, 12, 1995},
    {"first after skipped Christmas 1995", 181, "Wednesday", 27, 12, 1995},
    {"New Year's Day 1996 is not skipped", 183, "Monday", 1, 1, 1996},
    {"last before Christmas 1996", 336, "Monday", 23, 12, 1996},
    {"first after skipped Christmas 1996", 337, "Friday", 27, 12, 1996},
    {"last stored draw", 363, "Wednesday", 26, 2, 1997},
    {"draw after the stored history", 364, "Friday", 28, 2, 1997},
    {"New Year's Day 1999", 651, "Friday", 1, 1, 1999},
    {"February 29, 2008", 2082, "Friday", 29, 2, 2008},
    {"last threshold", 9078, "Monday", 23, 12, 2052},
    {"after the last threshold", 9079, "Friday", 27, 12, 2052},
    {"Christmas 2054 no longer skipped", 9391, "Friday", 25, 12, 2054},
    {"last calendar draw", 16437, "Wednesday", 30, 12, 2099},
};

TEST(DrawCalendar, NamedIndexesHaveTheirDates) {
  for (const NamedDate& expected : NamedDates) {
    SCOPED_TRACE(expected.name);
    const DrawDate date = DateOfDraw(expected.index);
    EXPECT_EQ(date.weekday, expected.weekday);
    EXPECT_EQ(date.day, expected.day);
    EXPECT_EQ(date.month, expected.month);
    EXPECT_EQ(date.year, expected.year);
  }
}

TEST(DrawCalendar, EveryIndexMatchesADayByDayWalkThrough2099) {
  const auto& reference = ReferenceCalendar();
  ASSERT_EQ(reference.size(), 16438u);  // the largest history a file may hold
  for (int index = 0; index < static_cast<int>(reference.size()); ++index) {
    const DrawDate date = DateOfDraw(index);
    const CivilDate expected = reference[index];
    ASSERT_EQ((CivilDate{date.year, date.month, date.day}), expected) << "index " << index;
    ASSERT_EQ(date.weekdayIndex, WeekdayOf({date.year, date.month, date.day})) << "index " << index;
    ASSERT_EQ(date.weekday, WeekdayName(date.weekdayIndex)) << "index " << index;
  }
  const DrawDate beforeFirst = DateOfDraw(-5);
  EXPECT_EQ((CivilDate{beforeFirst.year, beforeFirst.month, beforeFirst.day}), reference[0]);
  const DrawDate beyond = DateOfDraw(16438);
  EXPECT_EQ(beyond.year, 2100);
}

TEST(DrawCalendar, DateTextsHaveTheirExactForms) {
  EXPECT_EQ(DateTextOf(DateOfDraw(0)), "Friday October 28, 1994");
  EXPECT_EQ(DateTextOf(DateOfDraw(2)), "Wednesday November  2, 1994");
  EXPECT_EQ(DateTextOf(DateOfDraw(363)), "Wednesday February 26, 1997");
  EXPECT_EQ(EndDateTextOf(DateOfDraw(363)), "Wednesday  February 26, 1997");
  EXPECT_EQ(EndDateTextOf(DateOfDraw(2)), "Wednesday  November  2, 1994");

  EXPECT_EQ(PaddedText("Friday October 28, 1994"), "Friday October 28, 1994      ");
  const std::string longest = "Wednesday September 27, 1995";
  ASSERT_EQ(longest.size(), 28u);
  EXPECT_EQ(PaddedText(longest), longest + " ");

  const std::string blanks14(14, ' ');
  EXPECT_EQ(CentredText("Friday October 28, 1994"),
            blanks14 + "Friday October 28, 1994" + blanks14);
  const std::string even = DateTextOf(DateOfDraw(364));
  ASSERT_EQ(even, "Friday February 28, 1997");
  EXPECT_EQ(CentredText(even), std::string(13, ' ') + even + std::string(13, ' '));
  EXPECT_EQ(CentredText(longest).size(), 50u);

  EXPECT_EQ(ChartEndText(0), "Friday October 28, 1994       (1 Draw)");
  EXPECT_EQ(ChartEndText(1), "Monday October 31, 1994       (2 Draws)");
  EXPECT_EQ(ChartEndText(363), "Wednesday February 26, 1997   (364 Draws)");
}

TEST(DrawCalendar, AGameDrawnSeveralTimesADayNamesTheDrawingAfterTheDate) {
  EXPECT_EQ(WithDrawingName("Friday January  1, 2016", "Evening"),
            "Friday January  1, 2016, Evening");
  EXPECT_EQ(WithDrawingName("Friday January  1, 2016", ""), "Friday January  1, 2016");
  // Padded to 29 characters like the default game's, and no further when longer.
  EXPECT_EQ(ChartEndTextOf("Friday January  1, 2016", 1), "Friday January  1, 2016       (1 Draw)");
  EXPECT_EQ(ChartEndTextOf("Friday January  1, 2016, Evening", 2),
            "Friday January  1, 2016, Evening (2 Draws)");
  for (int index : {0, 1, 363, 5000})
    EXPECT_EQ(ChartEndTextOf(DateTextOf(DateOfDraw(index)), index + 1), ChartEndText(index));
}

TEST(DrawCalendar, NameTables) {
  EXPECT_EQ(WeekdayName(0), "Sunday");
  EXPECT_EQ(WeekdayName(6), "Saturday");
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
}

std::vector<std::string> RowOf(const MonthGrid& grid, int row) {
  return {grid.cells[row - 1].begin(), grid.cells[row - 1].end()};
}

int HighlightedCount(const MonthGrid& grid, const DrawDate& date) {
  std::string day = std::to_string(date.day);
  if (day.size() == 1) day = " " + day;
  int count = 0;
  for (const auto& row : grid.cells)
    for (const auto& cell : row) count += cell == day;
  return count;
}

TEST(DrawCalendar, OctoberGridStartsOnSaturdayAndEndsInTheSixthRow) {
  const DrawDate date = DateOfDraw(0);
  const MonthGrid grid = MonthGridOf(date);
  EXPECT_EQ(grid.firstWeekday, 7);
  EXPECT_EQ(grid.monthLength, 31);
  EXPECT_EQ(RowOf(grid, 1), (std::vector<std::string>{"  ", "  ", "  ", "  ", "  ", "  ", " 1"}));
  EXPECT_EQ(RowOf(grid, 5), (std::vector<std::string>{"23", "24", "25", "26", "27", "28", "29"}));
  EXPECT_EQ(RowOf(grid, 6), (std::vector<std::string>{"30", "31", "  ", "  ", "  ", "  ", "  "}));
  EXPECT_EQ(grid.highlightRow, 5);
  EXPECT_EQ(grid.highlightColumn, 6);
  EXPECT_EQ(HighlightedCount(grid, date), 1);
  EXPECT_EQ(grid.title, std::string(9, ' ') + "October  1994" + std::string(9, ' '));
}

TEST(DrawCalendar, OneDigitDayHighlightsItsPaddedCell) {
  const MonthGrid grid = MonthGridOf(DateOfDraw(2));  // Wednesday November 2, 1994
  EXPECT_EQ(grid.firstWeekday, 3);
  EXPECT_EQ(grid.cells[grid.highlightRow - 1][grid.highlightColumn - 1], " 2");
  EXPECT_EQ(grid.highlightRow, 1);
  EXPECT_EQ(grid.highlightColumn, 4);
}

TEST(DrawCalendar, FebruaryGridsOfLeapYears) {
  struct Case {
    const char* name;
    int year, firstWeekday, length;
  };
  for (const Case& c : {Case{"2000, a leap century", 2000, 3, 29}, Case{"2008", 2008, 6, 29},
                        Case{"1997", 1997, 7, 28}, Case{"2100, no leap year", 2100, 2, 28}}) {
    SCOPED_TRACE(c.name);
    const MonthGrid grid = MonthGridOf(DrawDate{"Monday", 1, 2, c.year, 1});
    EXPECT_EQ(grid.firstWeekday, c.firstWeekday);
    EXPECT_EQ(grid.monthLength, c.length);
    int last = 0;
    for (const auto& row : grid.cells)
      for (const auto& cell : row)
        if (cell != "  ") last = std::stoi(cell);
    EXPECT_EQ(last, c.length);
  }
  const MonthGrid leapDay = MonthGridOf(DateOfDraw(2082));
  EXPECT_EQ(leapDay.cells[leapDay.highlightRow - 1][leapDay.highlightColumn - 1], "29");
  EXPECT_EQ(leapDay.highlightRow, 5);
  EXPECT_EQ(leapDay.highlightColumn, 6);
  EXPECT_EQ(leapDay.title, std::string(8, ' ') + "February  2008" + std::string(8, ' '));
}

TEST(DrawCalendar, FirstWeekdayIsGregorianForEveryMonthFrom1901To2399) {
  for (int year = 1901; year <= 2399; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthGrid grid = MonthGridOf(DrawDate{"Monday", 1, month, year, 1});
      ASSERT_EQ(grid.firstWeekday, WeekdayOf({year, month, 1}) + 1) << year << "-" << month;
    }
  }
}

}  // namespace
