// The window manager's close: a view goes as its Exit takes it, and the main
// window takes the views with it, asking before an unsaved entry goes.
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "tests/support/GuiTestSupport.h"

namespace {

class WindowClose : public ::testing::Test {
 protected:
  void Open(std::initializer_list<int> buttons) {
    for (const int id : buttons) ASSERT_TRUE(env.Click(id)) << "button " << id;
  }
  void Close(Window& window) {
    window.RequestClose();
    env.app.ProcessPaints();
  }

  GuiTestEnvironment env;
};

TEST_F(WindowClose, OfAViewIsItsExit) {
  Open({1001});
  Close(env.Top());
  EXPECT_EQ(env.state.ViewState, 0);
  EXPECT_EQ(env.app.Stack().size(), 1u);
  EXPECT_TRUE(env.Main().GetMenu().Find(Command::About)->enabled);

  Open({1004, 1020});
  Close(*env.app.Stack()[1]);  // the select-date view under the chart: its Exit does nothing
  EXPECT_EQ(env.state.ViewState, 11);
  Close(env.Top());
  EXPECT_EQ(env.state.ViewState, 5);
  EXPECT_EQ(env.app.Stack().size(), 2u);
}

TEST_F(WindowClose, OfTheMainWindowClosesTheViewsAsTheirExitsWould) {
  Open({1007, 1020});
  Close(env.Main());
  EXPECT_TRUE(env.app.QuitRequested());
  EXPECT_TRUE(env.app.Stack().empty());
  EXPECT_EQ(env.state.ViewState, 0);
}

TEST_F(WindowClose, AsksBeforeAnUnsavedEntryIsDropped) {
  Open({1006, 1020});
  env.MouseDown(41 * 3 + 92, 39 * 5 + 158);  // 27 out of the entry
  Close(env.Main());
  const std::optional<UserPrompt>& asked = env.app.PendingPrompt();
  ASSERT_TRUE(asked && asked->kind == UserPrompt::Kind::Question);
  EXPECT_EQ(asked->text, "The numbers entered for Wednesday February 26, 1997 are not saved.");
  EXPECT_EQ(asked->choices, std::vector<std::string>{"Close and Drop the Entry"});
  env.app.AnswerPrompt({});  // Cancel
  EXPECT_FALSE(env.app.QuitRequested());
  EXPECT_EQ(env.app.Stack().size(), 3u);
  EXPECT_EQ(env.state.ViewState, 13);

  Close(env.Main());
  env.app.AnswerPrompt({0, {}});
  EXPECT_TRUE(env.app.QuitRequested());
  EXPECT_EQ(env.state.ViewState, 0);
}

TEST_F(WindowClose, AnEntryAsStoredGoesWithoutAQuestion) {
  Open({1006, 1020});
  env.MouseDown(41 * 3 + 92, 39 * 5 + 158);
  env.MouseDown(41 * 3 + 92, 39 * 5 + 158);  // and back in
  Close(env.Main());
  EXPECT_FALSE(env.app.PendingPrompt());
  EXPECT_TRUE(env.app.QuitRequested());
}

}  // namespace
