#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/ChartColumns.h"
#include "tests/views/DateViewsFixture.h"

using namespace date_views;

namespace {

// The scale labels at x = 3, by y.
std::map<int, std::string> ScaleLabels(const Window& window) {
  std::map<int, std::string> labels;
  for (const TextRecord& record : window.Texts())
    if (record.x == 3) labels[record.y] = record.text;
  return labels;
}

// Opens the Frequency Chart from its select-date view, after the given steps.
Window& OpenChart(GuiTestEnvironment& env, std::initializer_list<int> steps = {}) {
  EXPECT_TRUE(env.Click(FrequencyChartButton));
  for (int step : steps) EXPECT_TRUE(env.Click(step));
  EXPECT_TRUE(env.Click(1020));
  return env.Top();
}

TEST(FrequencyChartView, OpensAboveItsSelectViewWithOneExitButton) {
  GuiTestEnvironment env;
  Window& chart = OpenChart(env);
  EXPECT_EQ(chart.Title(), "Frequency Chart");
  EXPECT_EQ(env.state.ViewState, 11);
  EXPECT_EQ(chart.GetMenu().Name(), "menu_1");
  ASSERT_EQ(chart.Buttons().size(), 1u);
  const ButtonInfo& exit = chart.Buttons()[0];
  EXPECT_EQ(exit.id, 1017);
  EXPECT_EQ(exit.text, "Exit");
  EXPECT_EQ(exit.x, 403);
  EXPECT_EQ(exit.y, 396);
  EXPECT_EQ(exit.width, 230);
  EXPECT_EQ(exit.height, 40);
}

TEST(FrequencyChartView, FirstDrawAloneGivesFiveFullBarsAndOneLabel) {
  GuiTestEnvironment env;
  Window& chart = OpenChart(env, {1025});
  ASSERT_EQ(env.state.Selection.SelectedDraw, 0);

  const std::map<int, std::string> labels = ScaleLabels(chart);
  EXPECT_EQ(labels, (std::map<int, std::string>{{16, "   1"}, {355, "   0"}}));
  EXPECT_TRUE(PixelIs(env, 36, 24, Purple));  // the tick of the count 1

  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("number " + std::to_string(n));
    const bool drawn = n == 6 || n == 9 || n == 19 || n == 24 || n == 26;
    EXPECT_TRUE(PixelIs(env, BarX(n), 355, Purple));
    if (drawn) {
      // 331 pixels: from y = 25 to 355, under the guide at y = 24.
      EXPECT_TRUE(PixelIs(env, BarX(n), 25, Purple));
      EXPECT_TRUE(PixelIs(env, BarX(n), 200, Purple));
      EXPECT_TRUE(PixelIs(env, BarX(n), 20, LightGrey));
    } else {
      EXPECT_TRUE(PixelIs(env, BarX(n), 354, LightGrey));
    }
  }
  int guide = 0;
  for (int x = 42; x < 56; ++x) guide += env.PixelColor(x, 24) == Magenta ? 1 : 0;
  EXPECT_GE(guide, 5);  // the dotted guides to the tops of the five bars

  const std::string end = "Friday October 28, 1994       (1 Draw)";
  EXPECT_EQ(env.state.ChartEndText, end);
  EXPECT_EQ(TextAt(chart, 51, 415), end);
  EXPECT_EQ(TextAt(chart, 51, 395), "Friday October 28, 1994");
  EXPECT_EQ(TextAt(chart, 22, 415), "To:");
}

TEST(FrequencyChartView, WholeHistoryLabelsTheEvenCountsFrom48To78) {
  GuiTestEnvironment env;
  Window& chart = OpenChart(env);
  ASSERT_EQ(env.state.Selection.SelectedDraw, 363);

  // The tick of count 46 + j stands trunc(j * 10.34375) above y = 355.
  std::map<int, std::string> expected{{355, "  46"}};
  const int heights[] = {20,  41,  62,  82,  103, 124, 144, 165,
                         186, 206, 227, 248, 268, 289, 310, 331};
  for (int i = 0; i < 16; ++i) expected[347 - heights[i]] = "  " + std::to_string(48 + 2 * i);
  EXPECT_EQ(ScaleLabels(chart), expected);

  EXPECT_TRUE(PixelIs(env, 36, 24, Purple));     // long tick of 78
  EXPECT_TRUE(PixelIs(env, 38, 35, Purple));     // short tick of 77, 320 above the base
  EXPECT_TRUE(PixelIs(env, 36, 35, LightGrey));  // which has no long part

  EXPECT_TRUE(PixelIs(env, BarX(27), 25, Purple));  // the largest count, 78
  EXPECT_TRUE(PixelIs(env, BarX(5), 355, Purple));  // the smallest, 46: one pixel
  EXPECT_TRUE(PixelIs(env, BarX(5), 354, LightGrey));
  int guide = 0;
  for (int x = 42; x < 56; ++x) guide += env.PixelColor(x, 24) == Magenta ? 1 : 0;
  EXPECT_GE(guide, 5);  // the dotted guide from the axis to the top of bar 27

  const std::string end = "Wednesday February 26, 1997   (364 Draws)";
  EXPECT_EQ(env.state.ChartEndText, end);
  EXPECT_EQ(TextAt(chart, 51, 415), end);
}

TEST(FrequencyChartView, ThirtyEqualCountsAreDrawnLikeASpreadOfOne) {
  GuiTestEnvironment env;
  env.state.History = CyclicHistory(204);  // 34 whole cycles: every number 34 times
  Window& chart = OpenChart(env);
  ASSERT_EQ(env.state.Selection.SelectedDraw, 203);

  EXPECT_EQ(ScaleLabels(chart), (std::map<int, std::string>{{16, "  35"}, {355, "  34"}}));
  for (int n = 1; n <= 30; ++n) {
    EXPECT_TRUE(PixelIs(env, BarX(n), 355, Purple)) << n;
    EXPECT_TRUE(PixelIs(env, BarX(n), 354, LightGrey)) << n;
  }
}

}  // namespace
