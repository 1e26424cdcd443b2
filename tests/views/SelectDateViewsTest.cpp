/*
 * Tests the three views in which a draw is chosen by date before a chart, a graph or the data
 * entry opens. One table of cases drives the shared checks of titles, button places and what each
 * button does, and single tests cover the limits of the steps. The selection lives in the shared
 * state, where the select view changes it and the view opened from it finds it. While that second
 * view is open, the select view stays on the window stack but must not react. The last test
 * repeats the path on a history with one more draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "tests/views/DateViewsFixture.h"

using namespace date_views;

namespace {

struct Place {
  int x, y, width, height;
};

// All that differs between the three views. The shared tests read it through GetParam, so another
// select view needs a new entry, plus new branches in PlaceOf and DrawAfterStep if it brings new
// captions.
struct SelectViewCase {
  const char* name;
  int mainButton;
  const char* title;
  int viewState;
  const char* menu;
  int draw;
  int row;
  const char* date;
  // Whether the menu has the step items such as 301 and 404; data entry goes without them.
  bool hasStepMenus;
  // The buttons' captions in the order they are made, the action button first.
  std::vector<std::string> captions;
  // Only this button changes its place and width from view to view, so it is kept with the case.
  Place lastEnteredPlace;
  // What the action button opens.
  int secondState;
  const char* secondTitle;
  // A selection away from every limit, and the draw it selects.
  DateSelection middle;
};

// GoogleTest finds this overload by argument type and uses it to name the case in its messages, in
// place of a dump of the raw bytes.
void PrintTo(const SelectViewCase& c, std::ostream* os) {
  *os << c.name;
}

DateSelection ChartMiddle() {
  DateSelection s;
  // Far enough from 0 and 363 for a step of eight in either direction, so no step is cut short.
  s.SelectedDraw = 100;
  s.SelectedRow = 364;
  return s;
}

// Row 100 of RecentDraws, draw 263.
DateSelection EntryMiddle() {
  DateSelection s;
  // In data entry, row and draw go together: row 200 is draw 363, so row 100 is draw 263.
  s.SelectedDraw = 263;
  s.SelectedRow = 100;
  s.EntryDrawCount = 364;
  return s;
}

// Where a caption sits in every select-date view: the action button
// over "Exit" on the right, the steps back and ahead in two columns on the left.
Place PlaceOf(const std::string& caption, const SelectViewCase& c) {
  // The action caption differs from view to view, so it is taken from the case before the fixed
  // ones are compared.
  if (caption == c.captions[0]) return {318, 310, 310, 60};
  if (caption == "Exit") return {318, 370, 310, 60};
  if (caption == "1 Draw Back") return {10, 310, 150, 40};
  if (caption == "8 Draws Back") return {10, 350, 150, 40};
  if (caption == "First Entered Draw") return {10, 390, 150, 40};
  if (caption == "1 Draw Ahead") return {160, 310, 150, 40};
  if (caption == "8 Draws Ahead") return {160, 350, 150, 40};
  if (caption == "Last Entered Draw") return c.lastEnteredPlace;
  // Records a failure but lets the test go on; the zero place returned then fails the comparisons
  // as well.
  ADD_FAILURE() << "no place for \"" << caption << "\"";
  return {};
}

// The draw a step button selects from draw `from` away from every limit; -1
// for a caption that names no step.
int DrawAfterStep(const std::string& caption, int from) {
  if (caption == "1 Draw Back") return from - 1;
  if (caption == "8 Draws Back") return from - 8;
  // The first and last buttons jump to a fixed draw whatever `from` is. The embedded history has
  // 364 draws, numbered 0..363.
  if (caption == "First Entered Draw") return 0;
  if (caption == "1 Draw Ahead") return from + 1;
  if (caption == "8 Draws Ahead") return from + 8;
  if (caption == "Last Entered Draw") return 363;
  return -1;
}

// Holds no state of its own; each test builds a fresh environment, so the cases cannot affect one
// another.
class SelectDateViews : public ::testing::TestWithParam<SelectViewCase> {};

TEST_P(SelectDateViews, OpenWithTitleMenuAndSelection) {
  const SelectViewCase& c = GetParam();
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(c.mainButton));
  Window& view = env.Top();
  EXPECT_EQ(view.Title(), c.title);
  EXPECT_EQ(env.state.ViewState, c.viewState);
  EXPECT_EQ(view.GetMenu().Name(), c.menu);

  // Each view picks its own opening selection: the frequency chart and data entry start at the
  // newest draw, 363, and the trend graph at the oldest, 0.
  EXPECT_EQ(env.state.Selection.SelectedDraw, c.draw);
  EXPECT_EQ(env.state.Selection.SelectedRow, c.row);
  EXPECT_EQ(env.state.SelectedDateText, c.date);
  for (int item : {301, 304, 401, 404})
    EXPECT_EQ(view.GetMenu().Find(item) != nullptr, c.hasStepMenus) << "item " << item;
}

TEST_P(SelectDateViews, ButtonsSitInTheirPlacesInOrder) {
  const SelectViewCase& c = GetParam();
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(c.mainButton));
  const std::vector<ButtonInfo>& buttons = env.Top().Buttons();
  // The loop below indexes both lists together, so a difference in size has to stop the test here.
  ASSERT_EQ(buttons.size(), c.captions.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ButtonInfo& button = buttons[i];
    EXPECT_EQ(button.text, c.captions[i]);
    const Place place = PlaceOf(button.text, c);
    EXPECT_EQ(button.x, place.x) << button.text;
    EXPECT_EQ(button.y, place.y) << button.text;
    EXPECT_EQ(button.width, place.width) << button.text;
    EXPECT_EQ(button.height, place.height) << button.text;
  }
}

TEST_P(SelectDateViews, EachButtonDoesWhatItNames) {
  const SelectViewCase& c = GetParam();
  // Each button on a view of its own, opened afresh.
  for (std::size_t i = 0; i < c.captions.size(); ++i) {
    GuiTestEnvironment env;
    ASSERT_TRUE(env.Click(c.mainButton));
    ASSERT_LT(i, env.Top().Buttons().size());
    // A copy, not a reference: the click below may close the view that owns the button.
    const ButtonInfo button = env.Top().Buttons()[i];
    SCOPED_TRACE(button.text);
    // Opening sets the selection itself, so the middle one can be put in only afterwards.
    env.state.Selection = c.middle;
    ASSERT_TRUE(env.Click(button.id));

    if (button.text == c.captions[0]) {
      EXPECT_EQ(env.state.ViewState, c.secondState);
      EXPECT_EQ(env.Top().Title(), c.secondTitle);
      // The main window, the select view and the view just opened; the select view is not
      // replaced.
      EXPECT_EQ(env.app.Stack().size(), 3u);
    } else if (button.text == "Exit") {
      EXPECT_EQ(env.state.ViewState, 0);
      EXPECT_EQ(env.app.Stack().size(), 1u);
    } else {
      const int draw = DrawAfterStep(button.text, c.middle.SelectedDraw);
      ASSERT_NE(draw, -1) << "a caption that names nothing";
      EXPECT_EQ(env.state.Selection.SelectedDraw, draw);
      // The date text has to follow the draw, as it is kept in the state next to the selection.
      EXPECT_EQ(env.state.SelectedDateText, DateTextOf(DateOfDraw(draw)));
      // The data-entry path moves its row with the draw; the others keep it.
      const int moved = c.viewState == 7 ? draw - c.middle.SelectedDraw : 0;
      // In data entry, eight draws back from 263 give draw 255 and row 92, and the last entered
      // draw gives 363 and row 200. The chart and graph views stay at row 364.
      EXPECT_EQ(env.state.Selection.SelectedRow, c.middle.SelectedRow + moved);
    }
  }
}

// The order matters: the tests compare it with the order in which the view made its buttons.
std::vector<std::string> ChartCaptions(const char* action) {
  return {action,         "Exit",          "1 Draw Back",      "8 Draws Back", "First Entered Draw",
          "1 Draw Ahead", "8 Draws Ahead", "Last Entered Draw"};
}

// The lambda at the end turns the name of a case into the suffix of its test. GoogleTest allows
// only letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(
    AllThree, SelectDateViews,
    ::testing::Values(SelectViewCase{"FrequencyChart",
                                     FrequencyChartButton,
                                     "Frequency Chart - Select Date",
                                     5,
                                     "menu5",
                                     363,
                                     364,
                                     "Wednesday February 26, 1997",
                                     true,
                                     ChartCaptions("View Chart"),
                                     {160, 390, 150, 40},
                                     11,
                                     "Frequency Chart",
                                     ChartMiddle()},
                      SelectViewCase{"TrendGraph",
                                     TrendGraphButton,
                                     "Archives - Trend Graph Select Date",
                                     8,
                                     "menu8",
                                     0,
                                     364,
                                     "Friday October 28, 1994",
                                     true,
                                     ChartCaptions("View Graph"),
                                     {160, 390, 150, 40},
                                     12,
                                     "Trend Graph",
                                     ChartMiddle()},
                      // No "First Entered Draw"; "Last Entered Draw" spans both columns of its row.
                      SelectViewCase{"DataEntry",
                                     DataEntryButton,
                                     "Enter New or Change Old Data - Select Date",
                                     7,
                                     "menu7",
                                     363,
                                     200,
                                     "Wednesday February 26, 1997",
                                     false,
                                     {"Enter/Change Data", "Exit", "1 Draw Back", "8 Draws Back",
                                      "1 Draw Ahead", "8 Draws Ahead", "Last Entered Draw"},
                                     {10, 390, 300, 40},
                                     13,
                                     "Enter New Data",
                                     EntryMiddle()}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SelectDateNavigation, AStepAtTheLimitStillRepaintsThePanel) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(FrequencyChartButton));
  Window& view = env.Top();
  // Spoil the leading blanks of the date line; only a repaint puts them back.
  const auto spoil = [&view] { view.GetDC()->FillRect(Rect{322, 98, 326, 102}, Color{0, 0, 0}); };
  spoil();
  // Makes sure that the black patch was really painted; without it the later check for light grey
  // could pass with no repaint at all.
  ASSERT_TRUE(PixelIs(env, 324, 100, Color{0, 0, 0}));

  // One draw ahead from 363 has nowhere to go, so the selection stays and only the repaint can be
  // seen.
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_TRUE(PixelIs(env, 324, 100, LightGrey));
  // The date line is recorded once, so the repaint has replaced the old record and not added a
  // second one.
  EXPECT_EQ(CountTextsAt(view, 320, 96), 1);

  // The same again by way of the menu, where item 404 would go past the newest draw.
  spoil();
  ASSERT_TRUE(env.Menu(404));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  EXPECT_TRUE(PixelIs(env, 324, 100, LightGrey));
  EXPECT_EQ(CountTextsAt(view, 320, 96), 1);
}

// One walk through the history, with each step starting where the last one ended: 363, 355, 255,
// 0, 200 and 363. Item 301 goes back 100 draws and item 402 ahead 200.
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
  // Data entry may go one past the last stored draw, to the place of the draw still to be entered.
  // The history ends at 363, so that is draw 364 in row 201.
  EXPECT_EQ(env.state.Selection.SelectedRow, 201);
  EXPECT_EQ(env.state.Selection.SelectedDraw, 364);
  EXPECT_EQ(env.state.SelectedDateText, "Friday February 28, 1997");
  // The click is still accepted, but the selection stays where it is.
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedRow, 201);
  ASSERT_TRUE(env.Click(1026));
  EXPECT_EQ(env.state.Selection.SelectedRow, 200);
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  // Data entry has neither the button for the first entered draw nor the step menus, so these
  // commands find nothing to act on.
  EXPECT_FALSE(env.Click(1025));
  EXPECT_FALSE(env.Menu(301));
}

// Only the chart and graph paths are listed. Their menus hold the step items that the test looks
// up, which the data entry menu lacks.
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

  // Index 0 is the main window and index 2 the second view. The reference stays usable after the
  // second view exits, because the select view remains on the stack.
  Window& select = *env.app.Stack()[1];
  // The help item and the eight step items are disabled together when the second view opens, and
  // all of them must come back when it exits.
  for (int item : {c.helpItem, 301, 302, 303, 304, 401, 402, 403, 404})
    EXPECT_FALSE(select.GetMenu().Find(item)->enabled) << "item " << item;

  // The select-date view still shows its buttons; pressing them does nothing.
  const std::size_t texts = select.Texts().size();
  // The messages go straight to the covered view. They include 1020, which would open another
  // second view, and 1013, which would close the select view under the open one.
  for (int button : {1021, 1022, 1023, 1024, 1025, 1026, 1020, 1013})
    select.Dispatch(Message{ButtonMessage(button), {}});
  for (int item : {301, 404}) select.Dispatch(Message{CommandMessage(item), {}});
  // Runs any paint that a button might have asked for, so that an unwanted change shows up in the
  // checks below.
  env.app.ProcessPaints();
  EXPECT_EQ(env.state.ViewState, c.secondState);
  EXPECT_EQ(env.app.Stack().size(), 3u);
  EXPECT_EQ(env.state.Selection.SelectedDraw, before.SelectedDraw);
  EXPECT_EQ(env.state.Selection.SelectedRow, before.SelectedRow);
  // The same number of texts means that the covered view did not repaint either.
  EXPECT_EQ(select.Texts().size(), texts);

  // Uncovered, it repaints whole with its own prompt and the same date.
  select.InvalidateAll();
  env.app.ProcessPaints();
  EXPECT_EQ(CountTextsAt(select, 320, 96), 1);
  EXPECT_EQ(std::count_if(select.Texts().begin(), select.Texts().end(),
                          [](const TextRecord& r) { return r.y == 276 && r.x > 313; }),
            1);

  // Exits the second view alone, which brings back the select view with its state, its menu items
  // and the same draw.
  ASSERT_TRUE(env.Click(1017));
  EXPECT_EQ(env.state.ViewState, c.selectState);
  EXPECT_EQ(env.app.Stack().size(), 2u);
  for (int item : {c.helpItem, 301, 302, 303, 304, 401, 402, 403, 404})
    EXPECT_TRUE(select.GetMenu().Find(item)->enabled) << "item " << item;
  EXPECT_EQ(env.state.Selection.SelectedDraw, before.SelectedDraw);
  // Shows that the buttons work again. The trend graph opens on draw 0, so the step ahead made
  // earlier leaves room for this one back, from 1 to 0.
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
  // Draws are numbered from 0, so the one just appended has the number DrawCount - 1.
  const int newest = env.state.History.DrawCount - 1;

  ASSERT_TRUE(env.Click(FrequencyChartButton));
  // The frequency chart opens on the newest draw of the history as it is now, not on the fixed
  // draw 363.
  EXPECT_EQ(env.state.Selection.SelectedDraw, newest);
  ASSERT_TRUE(env.Click(1020));
  EXPECT_EQ(env.state.ChartEndText, ChartEndText(newest));
  // Two exits are needed, first from the chart and then from the select view, before the main
  // window's buttons can be used again.
  ASSERT_TRUE(env.Click(1017));
  ASSERT_TRUE(env.Click(1013));

  ASSERT_TRUE(env.Click(TrendGraphButton));
  // The trend graph opens on the oldest draw, so the newest has to be selected by its button.
  ASSERT_TRUE(env.Click(1026));
  EXPECT_EQ(env.state.Selection.SelectedDraw, newest);
  ASSERT_TRUE(env.Click(1020));
  EXPECT_EQ(env.state.SelectedDateText, DateTextOf(DateOfDraw(newest)));
}

}  // namespace
