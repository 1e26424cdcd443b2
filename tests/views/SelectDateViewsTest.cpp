#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "tests/views/DateViewsFixture.h"

using namespace date_views;

namespace {

struct ExpectedButton {
  int id;
  const char* text;
  int x, y, width, height;
};

std::vector<ExpectedButton> ChartButtons(const char* action) {
  return {{1020, action, 318, 310, 310, 60},
          {1013, "Exit", 318, 370, 310, 60},
          {1021, "1 Draw Back", 10, 310, 150, 40},
          {1023, "8 Draws Back", 10, 350, 150, 40},
          {1025, "First Entered Draw", 10, 390, 150, 40},
          {1022, "1 Draw Ahead", 160, 310, 150, 40},
          {1024, "8 Draws Ahead", 160, 350, 150, 40},
          {1026, "Last Entered Draw", 160, 390, 150, 40}};
}

struct SelectViewCase {
  const char* name;
  int mainButton;
  const char* title;
  int viewState;
  const char* menu;
  std::vector<ExpectedButton> buttons;
  int draw;
  int row;
  const char* date;
  bool hasStepMenus;
};

void PrintTo(const SelectViewCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectDateViews : public ::testing::TestWithParam<SelectViewCase> {};

TEST_P(SelectDateViews, OpenWithTitleButtonsMenuAndSelection) {
  const SelectViewCase& c = GetParam();
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(c.mainButton));
  Window& view = env.Top();
  EXPECT_EQ(view.Title(), c.title);
  EXPECT_EQ(env.state.ViewState, c.viewState);
  EXPECT_EQ(view.GetMenu().Name(), c.menu);

  ASSERT_EQ(view.Buttons().size(), c.buttons.size());
  for (std::size_t i = 0; i < c.buttons.size(); ++i) {
    const ButtonInfo& actual = view.Buttons()[i];
    const ExpectedButton& expected = c.buttons[i];
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.x, expected.x) << expected.text;
    EXPECT_EQ(actual.y, expected.y) << expected.text;
    EXPECT_EQ(actual.width, expected.width) << expected.text;
    EXPECT_EQ(actual.height, expected.height) << expected.text;
  }

  EXPECT_EQ(env.state.Selection.SelectedDraw, c.draw);
  EXPECT_EQ(env.state.Selection.SelectedRow, c.row);
  EXPECT_EQ(env.state.SelectedDateText, c.date);
  for (int item : {301, 304, 401, 404})
    EXPECT_EQ(view.GetMenu().Find(item) != nullptr, c.hasStepMenus) << "item " << item;
}

INSTANTIATE_TEST_SUITE_P(AllThree, SelectDateViews,
                         ::testing::Values(SelectViewCase{"FrequencyChart", FrequencyChartButton,
                                                          "Frequency Chart - Select Date", 5,
                                                          "menu5", ChartButtons("View Chart"), 363,
                                                          364, "Wednesday February 26, 1997", true},
                                           SelectViewCase{"TrendGraph", TrendGraphButton,
                                                          "Archives - Trend Graph Select Date", 8,
                                                          "menu8", ChartButtons("View Graph"), 0,
                                                          364, "Friday October 28, 1994", true},
                                           SelectViewCase{
                                               "DataEntry",
                                               DataEntryButton,
                                               "Enter New or Change Old Data - Select Date",
                                               7,
                                               "menu7",
                                               {{1020, "Enter/Change Data", 318, 310, 310, 60},
                                                {1013, "Exit", 318, 370, 310, 60},
                                                {1021, "1 Draw Back", 10, 310, 150, 40},
                                                {1023, "8 Draws Back", 10, 350, 150, 40},
                                                {1022, "1 Draw Ahead", 160, 310, 150, 40},
                                                {1024, "8 Draws Ahead", 160, 350, 150, 40},
                                                {1026, "Last Entered Draw", 10, 390, 300, 40}},
                                               363,
                                               200,
                                               "Wednesday February 26, 1997",
                                               false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SelectDateNavigation, AStepAtTheLimitStillRepaintsThePanel) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(FrequencyChartButton));
  Window& view = env.Top();
  const int panels = CountTextsAt(view, 320, 96);
  // Spoil the leading blanks of the date line; only a repaint puts them back.
  view.GetDC()->FillRect(Rect{322, 98, 326, 102}, Color{0, 0, 0});
  ASSERT_TRUE(PixelIs(env, 324, 100, Color{0, 0, 0}));

  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_EQ(CountTextsAt(view, 320, 96), panels + 1);
  EXPECT_TRUE(PixelIs(env, 324, 100, LightGrey));

  ASSERT_TRUE(env.Menu(404));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_EQ(CountTextsAt(view, 320, 96), panels + 2);
}

TEST(SelectDateNavigation, ButtonsAndMenusMoveTheChartSelection) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(FrequencyChartButton));
  ASSERT_TRUE(env.Click(1023));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 355);
  ASSERT_TRUE(env.Menu(301));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 255);
  ASSERT_TRUE(env.Menu(303));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 0);
  EXPECT_EQ(env.state.SelectedDateText, "Friday October 28, 1994");
  ASSERT_TRUE(env.Menu(402));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 200);
  ASSERT_TRUE(env.Click(1026));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_EQ(env.state.SelectedDateText, "Wednesday February 26, 1997");
}

TEST(SelectDateNavigation, DataEntryWalksToTheNextDrawAndNoFurther) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(DataEntryButton));
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedRow, 201);
  EXPECT_EQ(env.state.Selection.SelectedDraw, 364);
  EXPECT_EQ(env.state.SelectedDateText, "Friday February 28, 1997");
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedRow, 201);
  ASSERT_TRUE(env.Click(1026));
  EXPECT_EQ(env.state.Selection.SelectedRow, 200);
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_FALSE(env.Click(1025));
  EXPECT_FALSE(env.Menu(301));
}

struct SecondLevelCase {
  const char* name;
  int mainButton;
  int selectState;
  int secondState;
  int helpItem;
};

class SecondLevelGuards : public ::testing::TestWithParam<SecondLevelCase> {};

TEST_P(SecondLevelGuards, SelectViewIsInertUntilTheSecondLevelViewExits) {
  const SecondLevelCase& c = GetParam();
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(c.mainButton));
  ASSERT_TRUE(env.Click(1022));  // away from the opening draw
  const DateSelection before = env.state.Selection;
  ASSERT_TRUE(env.Click(1020));
  ASSERT_EQ(env.state.ViewState, c.secondState);
  ASSERT_EQ(env.app.Stack().size(), 3u);

  Window& select = *env.app.Stack()[1];
  for (int item : {c.helpItem, 301, 302, 303, 304, 401, 402, 403, 404})
    EXPECT_FALSE(select.GetMenu().Find(item)->enabled) << "item " << item;

  // The select-date view still shows its buttons; pressing them does nothing.
  const std::size_t texts = select.Texts().size();
  for (int button : {1021, 1022, 1023, 1024, 1025, 1026, 1020, 1013})
    select.Dispatch(Message{ButtonMessage(button), {}});
  for (int item : {301, 404}) select.Dispatch(Message{CommandMessage(item), {}});
  env.app.ProcessPaints();
  EXPECT_EQ(env.state.ViewState, c.secondState);
  EXPECT_EQ(env.app.Stack().size(), 3u);
  EXPECT_EQ(env.state.Selection.SelectedDraw, before.SelectedDraw);
  EXPECT_EQ(env.state.Selection.SelectedRow, before.SelectedRow);
  EXPECT_EQ(select.Texts().size(), texts);

  // Uncovered, it repaints whole with its own prompt and the same date.
  select.InvalidateAll();
  env.app.ProcessPaints();
  EXPECT_EQ(CountTextsAt(select, 320, 96), 1);
  EXPECT_EQ(std::count_if(select.Texts().begin(), select.Texts().end(),
                          [](const TextRecord& r) { return r.y == 276 && r.x > 313; }),
            1);

  ASSERT_TRUE(env.Click(1017));
  EXPECT_EQ(env.state.ViewState, c.selectState);
  EXPECT_EQ(env.app.Stack().size(), 2u);
  for (int item : {c.helpItem, 301, 302, 303, 304, 401, 402, 403, 404})
    EXPECT_TRUE(select.GetMenu().Find(item)->enabled) << "item " << item;
  EXPECT_EQ(env.state.Selection.SelectedDraw, before.SelectedDraw);
  ASSERT_TRUE(env.Click(1021));
  EXPECT_EQ(env.state.Selection.SelectedDraw, before.SelectedDraw - 1);
}

INSTANTIATE_TEST_SUITE_P(
    ChartAndGraph, SecondLevelGuards,
    ::testing::Values(SecondLevelCase{"FrequencyChart", FrequencyChartButton, 5, 11, 1131},
                      SecondLevelCase{"TrendGraph", TrendGraphButton, 8, 12, 1161}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

namespace {

// A draw saved after the last one can be charted and graphed at once.
TEST(SelectDateViewsOnAGrownHistory, ChartAndGraphPathsReachTheNewestDraw) {
  GuiTestEnvironment env;
  AppendDraw(env.state.History, MakeDraw(3, 8, 15, 27, 30));
  const int newest = env.state.History.DrawCount - 1;

  ASSERT_TRUE(env.Click(FrequencyChartButton));
  EXPECT_EQ(env.state.Selection.SelectedDraw, newest);
  ASSERT_TRUE(env.Click(1020));
  EXPECT_EQ(env.state.ChartEndText, ChartEndText(newest));
  ASSERT_TRUE(env.Click(1017));
  ASSERT_TRUE(env.Click(1013));

  ASSERT_TRUE(env.Click(TrendGraphButton));
  ASSERT_TRUE(env.Click(1026));
  EXPECT_EQ(env.state.Selection.SelectedDraw, newest);
  ASSERT_TRUE(env.Click(1020));
  EXPECT_EQ(env.state.SelectedDateText, DateTextOf(DateOfDraw(newest)));
}

}  // namespace
