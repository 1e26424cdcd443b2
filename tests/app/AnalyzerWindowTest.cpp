#include "app/AnalyzerWindow.h"
#include "app/ChartArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/RandomSet.h"
#include "app/Commands.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MenuItems.h"

namespace {

// What the fake views saw, shared because the factories are plain functions.
struct Trace {
  std::vector<std::string> titles;
  std::vector<Rect> paintClips;
  int datePanels = 0;
  int patterns = 0;
  int skipping = 0;
  int entries = 0;
};
Trace trace;

// A view that only sets its ViewState and records what reaches it.
template <int OwnState>
class FakeView : public AnalyzerWindow {
 public:
  FakeView(AnalyzerWindow& parent, const std::string& title, const char* menu)
      : AnalyzerWindow(parent, title) {
    State().ViewState = OwnState;
    AddButton(Command::NumberDown, "Number DOWN", 7, 395, 208, 40);
    AddButton(Command::NumberUp, "Number UP", 215, 395, 208, 40);
    AddButton(Command::ExitView, "Exit", 423, 395, 209, 40);
    SetMenu(menu);
    trace.titles.push_back(title);
  }
  void Paint(DeviceContext& dc) override { trace.paintClips.push_back(dc.Clip()); }
  void PaintDatePanel() override { ++trace.datePanels; }
  void RedrawPatterns() override { ++trace.patterns; }
  void RedrawSkipping() override { ++trace.skipping; }
  void RedrawEntry() override { ++trace.entries; }
};

constexpr const char* kMenus[] = {"menum", "menu1", "menu2", "menu3", "menu4",  "menu5",  "menu6",
                                  "menu7", "menu8", "menu9", "menu0", "menu_1", "menu_2", "menu_3"};

template <int OwnState>
std::unique_ptr<AnalyzerWindow> MakeFake(AnalyzerWindow& parent, const std::string& title) {
  return std::make_unique<FakeView<OwnState>>(parent, title, kMenus[OwnState]);
}

template <int... States>
void InstallFakes(AnalyzerApp& app, std::integer_sequence<int, States...>) {
  (app.SetViewFactory(States + 1, &MakeFake<States + 1>), ...);
}

class AnalyzerWindowTest : public ::testing::Test {
 protected:
  AnalyzerWindowTest() : env(GuiTestEnvironment::Start::Empty) {
    trace = Trace{};
    InstallFakes(env.app, std::make_integer_sequence<int, 13>{});
    env.app.Open(std::make_unique<AnalyzerWindow>(env.app));
    env.app.ProcessPaints();
    trace.paintClips.clear();
  }

  // Opens first-level view 1..10 through its main window button.
  void OpenView(int viewState) {
    ASSERT_TRUE(env.Click(Command::FirstViewButton + viewState - 1));
    ASSERT_EQ(env.app.Stack().size(), 2u);
    trace.paintClips.clear();
  }

  void Press(int button) {
    env.app.SetFocus(&env.Top());
    env.Top().Dispatch(Message{ButtonMessage(button), {}});
  }

  GuiTestEnvironment env;
};

TEST_F(AnalyzerWindowTest, MainButtonsDoNothingWhileAViewIsOpen) {
  OpenView(2);
  for (int button : {1000, 1004, 1009, 1010}) {
    env.Main().Dispatch(Message{ButtonMessage(button), {}});
    env.app.ProcessPaints();
    EXPECT_EQ(env.app.Stack().size(), 2u) << button;
    EXPECT_EQ(env.state.ViewState, 2) << button;
    EXPECT_FALSE(env.app.QuitRequested()) << button;
  }
  EXPECT_EQ(trace.titles.size(), 1u);
}

TEST_F(AnalyzerWindowTest, ExitProgramClosesTheMainWindow) {
  ASSERT_TRUE(env.Click(Command::ExitProgram));
  EXPECT_TRUE(env.app.Stack().empty());
}

TEST_F(AnalyzerWindowTest, NumberDownAndUpWrapAndRepaintTheChartArea) {
  struct Case {
    int start, button, expected;
  };
  const Case cases[] = {{1, 1015, 30}, {30, 1016, 1}, {0, 1015, 30}, {31, 1016, 1},
                        {5, 1015, 4},  {5, 1016, 6},  {29, 1016, 30}};
  OpenView(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    env.state.TestedNumber = static_cast<std::int16_t>(c.start);
    trace.paintClips.clear();
    ASSERT_TRUE(env.Click(c.button));
    EXPECT_EQ(env.state.TestedNumber, c.expected);
    ASSERT_EQ(trace.paintClips.size(), 1u);
    EXPECT_EQ(trace.paintClips[0], ChartArea);
    EXPECT_EQ(trace.skipping, 0);
  }
}

TEST_F(AnalyzerWindowTest, InTheSkippingTableASelectionRedrawsThroughItsInternalCommand) {
  OpenView(9);
  env.state.TestedNumber = 30;
  ASSERT_TRUE(env.Click(1016));
  EXPECT_EQ(env.state.TestedNumber, 1);
  ASSERT_TRUE(env.Menu(104));
  EXPECT_EQ(env.state.WindowChoice, 4);
  ASSERT_TRUE(env.Menu(617));
  EXPECT_EQ(env.state.TestedNumber, 17);
  EXPECT_EQ(trace.skipping, 3);
  EXPECT_TRUE(trace.paintClips.empty());
}

TEST_F(AnalyzerWindowTest, MenuAndButtonSelectionsSetTheirValue) {
  struct Case {
    int viewState;
    bool menu;
    int command;
    std::int16_t AppState::*value;
    int expected;
  };
  const Case cases[] = {
      {2, true, 601, &AppState::TestedNumber, 1},  {2, true, 608, &AppState::TestedNumber, 8},
      {2, true, 630, &AppState::TestedNumber, 30}, {9, true, 101, &AppState::WindowChoice, 1},
      {9, true, 106, &AppState::WindowChoice, 6},  {1, false, 717, &AppState::WindowChoice, 1},
      {1, false, 719, &AppState::WindowChoice, 3}, {3, false, 721, &AppState::WindowChoice, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    OpenView(c.viewState);
    if (!c.menu) env.Top().AddButton(c.command, "test", 0, 0, 10, 10);
    env.state.*c.value = 0;
    if (c.menu)
      ASSERT_TRUE(env.Menu(c.command));
    else
      ASSERT_TRUE(env.Click(c.command));
    EXPECT_EQ(env.state.*c.value, c.expected);
    if (c.viewState != 9) {
      ASSERT_EQ(trace.paintClips.size(), 1u);
      EXPECT_EQ(trace.paintClips[0], ChartArea);
    }
    ASSERT_TRUE(env.Click(Command::ExitView));
  }
}

TEST_F(AnalyzerWindowTest, GenerateRandomMakesANewSetFromTheClockAndRepaints) {
  OpenView(10);
  env.state.RandomSet = {};
  Press(Command::GenerateRandom);
  EXPECT_EQ(env.state.RandomSet, MakeRandomSet(TimeOfDay{12, 34, 56, 78}));
  EXPECT_TRUE(env.Top().NeedsPaint());
  env.app.ProcessPaints();
  ASSERT_EQ(trace.paintClips.size(), 1u);
  EXPECT_EQ(trace.paintClips[0], ChartArea);
}

TEST_F(AnalyzerWindowTest, HelpAndAboutCommandsOpenTheirDialogs) {
  struct Case {
    int command;
    const char* dialog;
    const char* caption;
  };
  const Case cases[] = {
      {12, "ABOUT", "About "},
      {109, "DIALOG_1", "Frequency Analyses Help"},
      {113, "DIALOG_5", "Frequency Chart Help"},
      {117, "DIALOG_9", "Skipping Habit Table Help"},
      {118, "DIALOG_0", "Random Number Generator Help"},
      {1131, "DIALOG_5a", "Frequency Chart - Select Date Help"},
      {1152, "DIALOG_7b", "Enter New or Change Old Data Help"},
      {1162, "DIALOG_8b", "Trend Graph Help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    env.Main().Dispatch(Message{CommandMessage(c.command), {}});
    ASSERT_TRUE(env.app.Dialog().has_value());
    EXPECT_EQ(env.app.Dialog()->name, c.dialog);
    EXPECT_EQ(env.app.Dialog()->caption, c.caption);
    EXPECT_TRUE(env.app.PressOk());
    EXPECT_FALSE(env.app.Dialog().has_value());
  }
}

TEST_F(AnalyzerWindowTest, TheSkippingHelpOfTheViewIsTheOneOfTheMainWindow) {
  OpenView(9);
  ASSERT_TRUE(env.Menu(117));
  ASSERT_TRUE(env.app.Dialog().has_value());
  EXPECT_EQ(env.app.Dialog()->name, "DIALOG_9");
}

TEST_F(AnalyzerWindowTest, NavigationMovesTheSelectionAndRepaintsThePanelEvenAtALimit) {
  OpenView(5);
  env.state.Selection = {363, 364, 0};
  for (int button : {1021, 1022}) env.Top().AddButton(button, "nav", 0, 0, 1, 1);
  ASSERT_TRUE(env.Click(1021));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 362);
  ASSERT_TRUE(env.Click(1022));
  ASSERT_TRUE(env.Click(1022));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 363);
  ASSERT_TRUE(env.Menu(301));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 263);
  EXPECT_EQ(trace.datePanels, 4);
}

TEST_F(AnalyzerWindowTest, NavigationDoesNothingOutsideASelectDateView) {
  OpenView(2);
  env.state.Selection = {100, 364, 0};
  env.Top().AddButton(1021, "nav", 0, 0, 1, 1);
  ASSERT_TRUE(env.Click(1021));
  EXPECT_EQ(env.state.Selection.SelectedDraw, 100);
  EXPECT_EQ(trace.datePanels, 0);
}

TEST_F(AnalyzerWindowTest, SecondLevelViewsOpenGreyTheSelectViewAndReturnToIt) {
  struct Case {
    int selectState, secondState;
    const char* title;
  };
  const Case cases[] = {
      {5, 11, "Frequency Chart"}, {7, 13, "Enter New Data"}, {8, 12, "Trend Graph"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectState);
    OpenView(c.selectState);
    Window& select = env.Top();
    select.AddButton(Command::OpenSecondLevel, "open", 0, 0, 1, 1);
    select.AddButton(1021, "nav", 0, 10, 1, 1);
    const int menuItems = static_cast<int>(MenuCommands(select).size());
    EXPECT_EQ(EnabledMenuItems(select), menuItems);
    env.state.Selection = {200, 364, 0};
    ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
    ASSERT_EQ(env.app.Stack().size(), 3u);
    EXPECT_EQ(env.state.ViewState, c.secondState);
    EXPECT_EQ(env.Top().Title(), c.title);
    EXPECT_EQ(env.Top().Parent(), &select);

    // The select view's menu and buttons do nothing while the second view is open.
    EXPECT_EQ(EnabledMenuItems(select), 0);
    for (int item : MenuCommands(select)) EXPECT_FALSE(env.Menu(select, item)) << item;
    for (int button : {1021, int(Command::ExitView), int(Command::OpenSecondLevel)}) {
      select.Dispatch(Message{ButtonMessage(button), {}});
      env.app.ProcessPaints();
    }
    EXPECT_FALSE(env.app.Dialog().has_value());
    EXPECT_EQ(env.app.Stack().size(), 3u);
    EXPECT_EQ(env.state.Selection.SelectedDraw, 200);
    EXPECT_EQ(env.state.ViewState, c.secondState);

    env.Top().AddButton(Command::ExitSecondLevel, "Exit", 0, 0, 1, 1);
    ASSERT_TRUE(env.Click(Command::ExitSecondLevel));
    EXPECT_EQ(env.app.Stack().size(), 2u);
    EXPECT_EQ(env.state.ViewState, c.selectState);
    EXPECT_EQ(EnabledMenuItems(select), menuItems);
    EXPECT_EQ(env.state.Selection.SelectedDraw, 200);
    ASSERT_TRUE(env.Click(Command::ExitView));
    EXPECT_EQ(env.state.ViewState, 0);
  }
}

TEST_F(AnalyzerWindowTest, InternalCommandsRunInTheViewWithTheFocus) {
  OpenView(6);
  env.app.SendCommand(Command::PaintDatePanel);
  env.app.SendCommand(Command::RedrawPatterns);
  env.app.SendCommand(Command::RedrawSkipping);
  env.app.SendCommand(Command::RedrawEntry);
  EXPECT_EQ(trace.datePanels, 1);
  EXPECT_EQ(trace.patterns, 1);
  EXPECT_EQ(trace.skipping, 1);
  EXPECT_EQ(trace.entries, 1);
}

}  // namespace
