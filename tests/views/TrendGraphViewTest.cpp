#include <gtest/gtest.h>

#include <string>

#include "tests/views/DateViewsFixture.h"

using namespace date_views;

namespace {

constexpr Color Blue{0, 0, 255};

// Opens the Trend Graph from its select-date view, after the given steps.
Window& OpenGraph(GuiTestEnvironment& env, std::initializer_list<int> steps = {}) {
  EXPECT_TRUE(env.Click(TrendGraphButton));
  for (int step : steps) EXPECT_TRUE(env.Click(step));
  EXPECT_TRUE(env.Click(1020));
  return env.Top();
}

bool AnyRedInColumn(GuiTestEnvironment& env, int x) {
  // Inside the red outline of the clearing box.
  for (int y = 5; y < 436; ++y)
    if (env.PixelColor(x, y) == Red) return true;
  return false;
}

TEST(TrendGraphView, OpensWithItsButtonsAndMenu) {
  GuiTestEnvironment env;
  Window& graph = OpenGraph(env);
  EXPECT_EQ(graph.Title(), "Trend Graph");
  EXPECT_EQ(env.state.ViewState, 12);
  EXPECT_EQ(graph.GetMenu().Name(), "menu_2");
  const struct {
    int id;
    const char* text;
    int x, width;
  } expected[] = {
      {1015, "Number DN", 7, 208}, {1016, "Number UP", 215, 208}, {1017, "Exit", 423, 209}};
  ASSERT_EQ(graph.Buttons().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const ButtonInfo& b = graph.Buttons()[i];
    EXPECT_EQ(b.id, expected[i].id);
    EXPECT_EQ(b.text, expected[i].text);
    EXPECT_EQ(b.x, expected[i].x);
    EXPECT_EQ(b.y, 395);
    EXPECT_EQ(b.width, expected[i].width);
    EXPECT_EQ(b.height, 40);
  }
  // From the first draw the whole stored history is covered.
  EXPECT_EQ(TextAt(graph, 10, 5), "364  Draws");
  EXPECT_EQ(TextAt(graph, 140, 5), "Friday October 28, 1994");
  EXPECT_EQ(TextAt(graph, 140, 20), "Wednesday  February 26, 1997");
}

TEST(TrendGraphView, StartAtTheLastDrawIsOneDrawAndOneSegment) {
  GuiTestEnvironment env;
  Window& graph = OpenGraph(env, {1026});
  EXPECT_EQ(TextAt(graph, 10, 5), "1 Draw");
  EXPECT_EQ(TextAt(graph, 140, 5), "Wednesday February 26, 1997");
  EXPECT_EQ(TextAt(graph, 140, 20), "Wednesday  February 26, 1997");
  EXPECT_EQ(TextAt(graph, 610, 5), " 1");

  // The last draw holds 1: one segment from (7,220) up to (8,215).
  EXPECT_TRUE(PixelIs(env, 7, 218, Red));
  EXPECT_FALSE(AnyRedInColumn(env, 14));
  EXPECT_TRUE(PixelIs(env, 14, 220, Blue));  // the zero line goes on alone
}

TEST(TrendGraphView, DrawsTheGridWithItsLabels) {
  GuiTestEnvironment env;
  Window& graph = OpenGraph(env);
  EXPECT_EQ(TextAt(graph, 624, 212), "0");
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(TextAt(graph, 613, 212 - 18 * i), "+ " + std::to_string(i));
    EXPECT_EQ(TextAt(graph, 616, 212 + 18 * i), "- " + std::to_string(i));
  }
  // Dotted: every other pixel of a grid line is yellow.
  int yellow = 0;
  for (int x = 400; x < 420; ++x) yellow += env.PixelColor(x, 220 + 18 * 9) == Yellow ? 1 : 0;
  EXPECT_EQ(yellow, 10);
}

TEST(TrendGraphView, AStartMoreThan600DrawsBackCoversTheFirst600) {
  GuiTestEnvironment env;
  env.state.History = CyclicHistory(700);
  ASSERT_TRUE(env.Click(TrendGraphButton));
  // The bound a select view gives when it follows the whole loaded history.
  env.state.Selection.SelectedRow = 700;
  ASSERT_TRUE(env.Click(1020));
  Window& graph = env.Top();

  EXPECT_EQ(TextAt(graph, 10, 5), "600  Draws");
  EXPECT_EQ(TextAt(graph, 140, 5), "Friday October 28, 1994");
  // Draw 599, not the last draw 699.
  EXPECT_EQ(TextAt(graph, 140, 20), "Monday  August 31, 1998");

  // 1 is drawn every sixth draw from the first: up 5, then down 1 five times.
  EXPECT_TRUE(PixelIs(env, 8, 214, Red));
  EXPECT_TRUE(PixelIs(env, 10, 217, Red));
  EXPECT_TRUE(PixelIs(env, 10, 207, LightGrey));
  EXPECT_TRUE(PixelIs(env, 10, 232, LightGrey));
  EXPECT_TRUE(AnyRedInColumn(env, 600));
  EXPECT_FALSE(AnyRedInColumn(env, 614));
}

TEST(TrendGraphView, NumberButtonsWrapAroundAndRedraw) {
  GuiTestEnvironment env;
  env.state.TestedNumber = 30;
  Window& graph = OpenGraph(env);
  EXPECT_EQ(TextAt(graph, 610, 5), "30");
  ASSERT_TRUE(env.Click(1016));
  EXPECT_EQ(env.state.TestedNumber, 1);
  EXPECT_EQ(TextAt(graph, 610, 5), " 1");
  ASSERT_TRUE(env.Click(1015));
  EXPECT_EQ(env.state.TestedNumber, 30);
  EXPECT_EQ(TextAt(graph, 610, 5), "30");
  ASSERT_TRUE(env.Menu(607));
  EXPECT_EQ(TextAt(graph, 610, 5), " 7");
}

}  // namespace
