/*
 * Opens the views that carry the calendar panel by pressing their buttons, then checks what the
 * panel painted and what it left in the state. The helpers turn a grid row and column, or a box
 * number, into the position where the panel draws. Each test builds its own GuiTestEnvironment, so
 * a selection moved by one test never reaches the next; within a test the clicks build on each
 * other, because button 1022 steps the selection one draw ahead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/views/DateViewsFixture.h"
#include "views/CalendarPanel.h"
#include "window/Palette.h"

using namespace date_views;

namespace {

constexpr Color Blue{0, 0, 255};

// The top edge of the frame of cell (r, c) of the month grid.
Point CellFrameTop(int r, int c) {
  // Rows and columns count from 1; cell (5, 6) gives (240, 235).
  return {40 * c, 36 * r + 55};
}

Point CellText(int r, int c) {
  return {40 * c - 12, 36 * r + 60};
}

Point NumberBox(int k) {
  // Boxes count from 1 to 5, left to right: their texts start at x = 351, 406, 461, 516 and 571.
  return {55 * k + 296, 168};
}

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Exactly one cell frame of the grid is red, the rest light grey.
void ExpectOnlyHighlighted(GuiTestEnvironment& env, int row, int column) {
  // All 42 cells are read, so a leftover highlight fails as surely as a missing one.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const Point p = CellFrameTop(r, c);
      const bool highlighted = r == row && c == column;
      EXPECT_TRUE(PixelIs(env, p.x, p.y, highlighted ? Red : LightGrey))
          << "cell row " << r << " column " << c;
    }
  }
}

TEST(CalendarPanel, FirstDrawHighlightsDay28InRowFiveColumnSix) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(TrendGraphButton));
  ASSERT_EQ(env.state.Selection.SelectedDraw, 0);
  Window& view = env.Top();

  // The 1st stands alone in row 1, so row 5 runs from the 23rd to the 29th and Friday the 28th is
  // its sixth cell.
  ExpectOnlyHighlighted(env, 5, 6);
  // October 1994 starts on a Saturday: the 30th and 31st fill the sixth row.
  EXPECT_EQ(TextAt(view, CellText(1, 1).x, CellText(1, 1).y), Blanks(5));
  EXPECT_EQ(TextAt(view, CellText(1, 7).x, CellText(1, 7).y), "  1 ");
  EXPECT_EQ(TextAt(view, CellText(5, 6).x, CellText(5, 6).y), " 28 ");
  EXPECT_EQ(TextAt(view, CellText(6, 1).x, CellText(6, 1).y), " 30 ");
  EXPECT_EQ(TextAt(view, CellText(6, 2).x, CellText(6, 2).y), " 31 ");
  EXPECT_EQ(TextAt(view, CellText(6, 3).x, CellText(6, 3).y), Blanks(5));
  EXPECT_EQ(TextAt(view, 82, 24), Blanks(9) + "October  1994" + Blanks(9));
}

TEST(CalendarPanel, CentresTheDateAndLeavesTheTextsForTheSecondLevelViews) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(TrendGraphButton));
  Window& view = env.Top();

  // The text on screen is padded with blanks on both sides; the state keeps the bare date.
  EXPECT_EQ(TextAt(view, 320, 96), Blanks(14) + "Friday October 28, 1994" + Blanks(14));
  EXPECT_EQ(env.state.SelectedDateText, "Friday October 28, 1994");
  EXPECT_EQ(env.state.ChartEndText, "Friday October 28, 1994" + Blanks(6) + " (1 Draw)");
  // The first draw: 6, 9, 19, 24, 26, each in its magenta box.
  const char* numbers[] = {"  6 ", "  9 ", " 19 ", " 24 ", " 26 "};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(TextAt(view, NumberBox(k).x, NumberBox(k).y), numbers[k - 1]) << "box " << k;
}

TEST(CalendarPanel, LightGreyFramesEraseThePreviousHighlight) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(TrendGraphButton));
  ASSERT_TRUE(env.Click(1022));  // Monday October 31, 1994
  ExpectOnlyHighlighted(env, 6, 2);
  EXPECT_EQ(env.state.SelectedDateText, "Monday October 31, 1994");

  ASSERT_TRUE(env.Click(1022));  // Wednesday November 2, 1994
  // November 1994 starts on a Tuesday, column 3, so Wednesday the 2nd is in row 1, column 4.
  ExpectOnlyHighlighted(env, 1, 4);
  EXPECT_EQ(env.state.SelectedDateText, "Wednesday November  2, 1994");
  EXPECT_EQ(TextAt(env.Top(), 82, 24), Blanks(8) + "November  1994" + Blanks(8));

  // November's sixth row is empty: nothing of October's 30 and 31 is left.
  int marked = 0;
  // Reads 12 pixels to either side of the cell's middle and y = 274..294, below the cell's top
  // edge at 271. A single pixel of another colour, such as one of a digit, makes the count
  // nonzero.
  for (int c = 1; c <= 7; ++c)
    for (int x = 40 * c - 12; x <= 40 * c + 12; ++x)
      for (int y = 36 * 6 + 58; y <= 36 * 6 + 78; ++y)
        marked += env.PixelColor(x, y) == LightGrey ? 0 : 1;
  EXPECT_EQ(marked, 0);
}

TEST(CalendarPanel, DataEntryPathShowsTheNumbersOfItsRowAndZerosForTheNextDraw) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(DataEntryButton));
  Window& view = env.Top();
  const char* lastDraw[] = {"  1 ", "  7 ", " 10 ", " 27 ", " 30 "};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(TextAt(view, NumberBox(k).x, NumberBox(k).y), lastDraw[k - 1]) << "box " << k;

  // One draw ahead of row 200 is row 201, which holds no numbers yet.
  ASSERT_TRUE(env.Click(1022));
  ASSERT_EQ(env.state.Selection.SelectedRow, 201);
  EXPECT_EQ(env.state.SelectedDateText, "Friday February 28, 1997");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(TextAt(view, NumberBox(k).x, NumberBox(k).y), "  0 ") << "box " << k;
}

TEST(CalendarPanel, NumbersComeFromTheRecentRowsOnlyInTheDataEntryPath) {
  GuiTestEnvironment env;
  // Row 200 and archive draw 363 are the same draw; make them differ.
  env.state.History.RecentDraws[200] = MakeDraw(2, 3, 4, 5, 6);

  ASSERT_TRUE(env.Click(FrequencyChartButton));  // draw 363 from the archive
  EXPECT_EQ(TextAt(env.Top(), NumberBox(1).x, NumberBox(1).y), "  1 ");
  // Leaves the chart view, so that the main window's buttons can be pressed again.
  ASSERT_TRUE(env.Click(1013));

  // The changed row shows here, while the archive still gave 1 above: the path taken decides which
  // copy of the draw is read.
  ASSERT_TRUE(env.Click(DataEntryButton));  // row 200
  EXPECT_EQ(TextAt(env.Top(), NumberBox(1).x, NumberBox(1).y), "  2 ");
  EXPECT_EQ(TextAt(env.Top(), NumberBox(5).x, NumberBox(5).y), "  6 ");
}

// One view state and the prompt expected for it. Without a point in `at` no prompt may appear, and
// `text` is not looked at.
struct PromptCase {
  const char* name;
  int viewState;
  std::optional<Point> at;
  const char* text;
};

TEST(CalendarPanel, PromptLineFollowsTheViewState) {
  const PromptCase cases[] = {
      {"chart", 5, Point{330, 276}, "Select End-Date for the Chart using Calendar"},
      {"chart under its second level", 11, Point{330, 276},
       "Select End-Date for the Chart using Calendar"},
      {"data entry", 7, Point{350, 276}, "Please use Calendar to Select the Date"},
      {"data entry under its second level", 13, Point{350, 276},
       "Please use Calendar to Select the Date"},
      {"graph", 8, Point{324, 276}, "Select Start-Date for the Graph using Calendar"},
      {"graph under its second level", 12, Point{324, 276},
       "Select Start-Date for the Graph using Calendar"},
      {"any other", 9, std::nullopt, ""},
  };
  GuiTestEnvironment env;
  // The same view stays open for the whole table and only ViewState changes, so the prompt is
  // shown to depend on that value and not on the kind of window.
  ASSERT_TRUE(env.Click(FrequencyChartButton));
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    env.state.ViewState = static_cast<std::int16_t>(c.viewState);
    // The prompt of the case before is wiped, so only this paint's prompt shows.
    env.Top().GetDC()->FillRect(Rect{314, 276, 637, 292}, Palette::LightGrey);
    env.Expose();
    // Counting the texts catches a second prompt at a position the TextAt check does not look at.
    int prompts = 0;
    // Row 6 of the month grid shares the line on the left half.
    for (const TextRecord& record : env.Top().Texts())
      prompts += record.y == 276 && record.x > 313 ? 1 : 0;
    if (!c.at) {
      EXPECT_EQ(prompts, 0);
      continue;
    }
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(TextAt(env.Top(), c.at->x, c.at->y), c.text);
  }
}

TEST(CalendarPanel, FrameHasItsOuterFrameHalvesAndGrid) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(FrequencyChartButton));
  EXPECT_TRUE(PixelIs(env, 100, 1, Red));
  EXPECT_TRUE(PixelIs(env, 100, 5, Magenta));
  // x = 313 divides the calendar on the left from the date and numbers on the right.
  EXPECT_TRUE(PixelIs(env, 313, 200, Magenta));
  EXPECT_TRUE(PixelIs(env, 20, 200, Blue));           // the left edge of the grid
  EXPECT_TRUE(PixelIs(env, 150, 50, Blue));           // under the month title band
  EXPECT_TRUE(PixelIs(env, 55 + 290, 176, Magenta));  // the first number box
  const char* heads[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TextAt(env.Top(), 40 * i + 27, 60), heads[i]);
  EXPECT_EQ(TextAt(env.Top(), 345, 60), "Illinois 'Little Lotto' Numbers Drawn on:");
}

}  // namespace
