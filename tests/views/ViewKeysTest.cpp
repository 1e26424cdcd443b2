// Every key path of the program's windows, through the real handler tables:
// a key does what its button, menu item or click does, and nothing where the
// window has no such thing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>

#include "app/Commands.h"
#include "store/DrawStore.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestDraws.h"
#include "window/Keys.h"

namespace {

// What a key may change, to compare with what its command changes.
struct Snapshot {
  int viewState, testedNumber, windowChoice, selectedDraw, selectedRow;
  std::array<std::uint8_t, 5> entry;
  std::vector<std::string> titles;
  std::string dialog;
  QString clipboard;
  QImage copied;
  QImage picture;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(GuiTestEnvironment& env) {
  Snapshot s{env.state.ViewState,
             env.state.TestedNumber,
             env.state.WindowChoice,
             env.state.Selection.SelectedDraw,
             env.state.Selection.SelectedRow,
             FiveNumbers(env.state.EntrySlots),
             {},
             env.app.Dialog() ? env.app.Dialog()->name : "",
             QGuiApplication::clipboard()->text(),
             QGuiApplication::clipboard()->image(),
             env.Top().Backing().copy()};
  for (const Window* window : env.app.Stack()) s.titles.push_back(window->Title());
  return s;
}

void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "ViewState " << s.viewState << ", TestedNumber " << s.testedNumber << ", WindowChoice "
      << s.windowChoice << ", SelectedDraw " << s.selectedDraw << ", SelectedRow " << s.selectedRow
      << ", " << s.titles.size() << " windows, dialog \"" << s.dialog << "\"";
}

// Opens a window by clicking buttons from the main window, top window after top window.
void OpenBy(GuiTestEnvironment& env, const std::vector<int>& buttons) {
  QGuiApplication::clipboard()->clear();
  for (const int id : buttons) ASSERT_TRUE(env.Click(id)) << "button " << id;
}

// Presses the keys on the top window as the frame would hand them over, then lets the pause pass.
void Press(GuiTestEnvironment& env, const std::string& names) {
  const std::vector<int> keys = ParseKeyNames(names).value();
  for (const int key : keys) {
    env.Top().PressKey(key);
    env.app.ProcessPaints();
  }
  env.app.KeyPause().Elapse();
  env.app.ProcessPaints();
}

enum class Does { Button, Menu, RightClickItem, Nothing };

struct KeyCase : NamedCase {
  std::vector<int> open;  // the buttons that open the window, from the main window
  std::string keys;
  Does does;
  int command = 0;
};

class KeyPaths : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPaths, DoWhatTheirCommandDoes) {
  const KeyCase& c = GetParam();
  GuiTestEnvironment byCommand;
  OpenBy(byCommand, c.open);
  const Snapshot before = Take(byCommand);
  switch (c.does) {
    case Does::Button:
      ASSERT_TRUE(byCommand.Click(c.command));
      break;
    case Does::Menu:
      ASSERT_TRUE(byCommand.Menu(c.command));
      break;
    case Does::RightClickItem:
      ASSERT_TRUE(byCommand.Top().ChooseContextItem(c.command));
      byCommand.app.ProcessPaints();
      break;
    case Does::Nothing:
      break;
  }
  const Snapshot expected = Take(byCommand);
  if (c.does != Does::Nothing) {
    ASSERT_NE(expected, before) << "the command changes nothing";
  }

  GuiTestEnvironment byKeys;
  OpenBy(byKeys, c.open);
  Press(byKeys, c.keys);
  EXPECT_EQ(Take(byKeys), expected);
}

using enum Does;
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPaths,
    ::testing::Values(
        KeyCase{{"EscIsTheExitOfAFirstLevelView"}, {1000}, "Escape", Button, 1013},
        KeyCase{{"EscIsTheExitOfASecondLevelView"}, {1004, 1020}, "Escape", Button, 1017},
        KeyCase{{"EscLeavesTheDataEntryWithoutSaving"}, {1006, 1020}, "Escape", Button, 1017},
        KeyCase{{"EscDoesNothingInTheMainWindow"}, {}, "Escape", Nothing},
        KeyCase{{"F1InTheMainWindowIsTheFrequencyAnalyzersHelp"}, {}, "F1", Menu, 109},
        KeyCase{{"F1IsTheViewsOwnHelp"}, {1001}, "F1", Menu, 110},
        KeyCase{{"F1InASelectDateView"}, {1004}, "F1", Menu, 1131},
        KeyCase{{"F1InASecondLevelView"}, {1007, 1020}, "F1", Menu, 1162},
        KeyCase{{"UpIsNumberUp"}, {1001}, "Up", Button, 1016},
        KeyCase{{"PlusIsNumberUp"}, {1008}, "+", Button, 1016},
        KeyCase{{"DownIsNumberDown"}, {1007, 1020}, "Down", Button, 1015},
        KeyCase{{"MinusIsNumberDown"}, {1001}, "-", Button, 1015},
        KeyCase{{"UpWithoutNumberButtonsDoesNothing"}, {1003}, "Up", Nothing},
        KeyCase{{"ThreeIsFiftyDraws"}, {1000}, "3", Button, 719},
        KeyCase{{"FiveIsTenDraws"}, {1000}, "5", Button, 721},
        KeyCase{{"LeftIsOneDrawBack"}, {1004}, "Left", Button, 1021},
        KeyCase{{"RightIsOneDrawAhead"}, {1006}, "Right", Button, 1022},
        KeyCase{{"PageUpIsEightDrawsBack"}, {1004}, "PgUp", Button, 1023},
        KeyCase{{"PageDownIsEightDrawsAhead"}, {1007}, "PgDown", Button, 1024},
        KeyCase{{"HomeIsTheFirstEnteredDraw"}, {1004}, "Home", Button, 1025},
        KeyCase{{"EndIsTheLastEnteredDraw"}, {1007}, "End", Button, 1026},
        KeyCase{{"HomeWithoutItsButtonDoesNothing"}, {1006}, "Home", Nothing},
        KeyCase{{"TabAndEnterPressTheFirstButton"}, {1001}, "Tab Return", Button, 1015},
        KeyCase{{"ShiftTabAndSpacePressTheLastButton"}, {1009}, "Shift+Tab Space", Button, 1013},
        KeyCase{
            {"TabTabSpaceInTheMainWindowOpensTheSecondView"}, {}, "Tab Tab Space", Button, 1001},
        KeyCase{{"CtrlShiftCCopiesTheFigures"}, {1001}, "Ctrl+Shift+C", RightClickItem, 1403},
        KeyCase{{"CtrlCCopiesThePicture"}, {1003}, "Ctrl+C", RightClickItem, 1402}),
    CaseName);

class KeptDraws : public DrawStore {
 public:
  std::optional<std::string> SaveDraw(int, const Draw&) override { return std::nullopt; }
  std::string Location() const override { return "memory"; }
};

TEST(DataEntryKeys, EnterSavesTheEntryAsSaveNewDataAndExitDoes) {
  KeptDraws store;
  GuiTestEnvironment byButton;
  byButton.state.Store = &store;
  OpenBy(byButton, {1006, 1020});
  byButton.MouseDown(41 * 3 + 92, 39 * 5 + 158);  // 27 out
  byButton.MouseDown(41 * 1 + 92, 39 * 4 + 158);  // 12 in
  ASSERT_TRUE(byButton.Click(Command::SaveEntry));
  GuiTestEnvironment byKeys;
  byKeys.state.Store = &store;
  OpenBy(byKeys, {1006, 1020});
  Press(byKeys, "2 7 1 2 Return");
  EXPECT_EQ(byKeys.state.ViewState, 7);
  EXPECT_EQ(FiveNumbers(byKeys.state.History.RecentDraws[RecentRows]),
            (std::array<std::uint8_t, 5>{1, 7, 10, 12, 30}));
  EXPECT_EQ(Take(byKeys), Take(byButton));
}

TEST(DataEntryKeys, TypedNumbersToggleAsClicksAndBackspaceClearsTheEntry) {
  const auto click = [](GuiTestEnvironment& env, int n) {
    env.MouseDown(41 * ((n - 1) / 7) + 92, 39 * ((n - 1) % 7) + 158);
  };
  GuiTestEnvironment byClicks;
  OpenBy(byClicks, {1006, 1020});
  click(byClicks, 27);
  click(byClicks, 12);
  GuiTestEnvironment byKeys;
  OpenBy(byKeys, {1006, 1020});
  Press(byKeys, "2 7 1 2");
  EXPECT_EQ(FiveNumbers(byKeys.state.EntrySlots), (std::array<std::uint8_t, 5>{1, 7, 10, 12, 30}));
  EXPECT_EQ(Take(byKeys), Take(byClicks));

  Press(byKeys, "Backspace");
  EXPECT_EQ(FiveNumbers(byKeys.state.EntrySlots), (std::array<std::uint8_t, 5>{}));
  EXPECT_FALSE(byKeys.state.EntryValid);
  for (const int n : {1, 7, 10, 12, 30}) click(byClicks, n);
  EXPECT_EQ(Take(byKeys), Take(byClicks));
}

TEST(TypedNumberKeys, ChooseTheNumberAsAClickOnItWould) {
  GuiTestEnvironment conjunction;
  OpenBy(conjunction, {1002});
  Press(conjunction, "2 7");
  GuiTestEnvironment clicked;
  OpenBy(clicked, {1002});
  clicked.MouseDown(19 * 27 + 39, 200);
  EXPECT_EQ(conjunction.state.TestedNumber, 27);
  EXPECT_EQ(Take(conjunction), Take(clicked));

  GuiTestEnvironment patterns;
  OpenBy(patterns, {1005});
  Press(patterns, "0 7");
  EXPECT_EQ(patterns.state.TestedNumber, 7);
  Press(patterns, "3 0");
  EXPECT_EQ(patterns.state.TestedNumber, 30);
}

TEST(TypedNumberKeys, AFirstDigitWaitsForThePauseOrAnotherKey) {
  GuiTestEnvironment env;
  OpenBy(env, {1002});
  env.Top().PressKey(KeyCode(Qt::Key_2));
  env.app.ProcessPaints();
  EXPECT_EQ(env.state.TestedNumber, 1);
  EXPECT_TRUE(env.app.KeyPause().Pending());
  env.app.KeyPause().Elapse();
  env.app.ProcessPaints();
  EXPECT_EQ(env.state.TestedNumber, 2);

  env.Top().PressKey(KeyCode(Qt::Key_3));
  env.Top().PressKey(KeyCode(Qt::Key_Tab));
  env.app.ProcessPaints();
  EXPECT_EQ(env.state.TestedNumber, 3);
  EXPECT_FALSE(env.app.KeyPause().Pending());
}

// The paths to every window: the keyboard's focus shows on the buttons only.
struct OpenCase : NamedCase {
  std::vector<int> open;
};

class FocusPixels : public ::testing::TestWithParam<OpenCase> {};

TEST_P(FocusPixels, StayTheSameWhenTheKeyboardMovesTheFocus) {
  GuiTestEnvironment env;
  OpenBy(env, GetParam().open);
  const QImage backing = env.Top().Backing().copy();
  const QImage picture = env.Top().GrabClient();
  for (std::size_t i = 0; i < env.Top().Buttons().size(); ++i) {
    env.Top().PressKey(KeyCode(Qt::Key_Tab));
    env.app.ProcessPaints();
    ASSERT_EQ(env.Top().FocusedButton(), env.Top().Buttons()[i].id);
    EXPECT_EQ(env.Top().Backing(), backing) << "focus on button " << env.Top().Buttons()[i].id;
    EXPECT_EQ(env.Top().GrabClient(), picture);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, FocusPixels,
    ::testing::Values(OpenCase{{"Main"}, {}}, OpenCase{{"FrequencyAnalyzer"}, {1000}},
                      OpenCase{{"RegressionAnalyzer"}, {1001}},
                      OpenCase{{"ConjunctionAnalyzer"}, {1002}}, OpenCase{{"Overdue"}, {1003}},
                      OpenCase{{"ChartSelectDate"}, {1004}}, OpenCase{{"Patterns"}, {1005}},
                      OpenCase{{"EntrySelectDate"}, {1006}}, OpenCase{{"TrendSelectDate"}, {1007}},
                      OpenCase{{"SkippingHabit"}, {1008}}, OpenCase{{"RandomNumbers"}, {1009}},
                      OpenCase{{"FrequencyChart"}, {1004, 1020}},
                      OpenCase{{"TrendGraph"}, {1007, 1020}},
                      OpenCase{{"DataEntry"}, {1006, 1020}}),
    CaseName);

}  // namespace
