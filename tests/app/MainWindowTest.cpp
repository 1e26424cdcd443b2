// The main window as the user finds it: its buttons, where they are, what
// they open, and its menu while a view covers it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>

#include "app/Commands.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MenuItems.h"
#include "window/WindowFrame.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  // The main window's button the user reads `label` on, as the screen shows it.
  QPushButton* MainButton(const std::string& label) {
    for (QPushButton* button : env.Main().Frame()->Client()->findChildren<QPushButton*>())
      if (button->text().toStdString() == label) return button;
    ADD_FAILURE() << "no button \"" << label << "\"";
    return nullptr;
  }

  void PressMainButton(const std::string& label) {
    if (QPushButton* button = MainButton(label)) button->click();
    env.app.ProcessPaints();
  }

  GuiTestEnvironment env;
};

TEST_F(MainWindowTest, EachButtonOpensTheViewItNamesAndExitReturnsToTheMainWindow) {
  struct Case {
    const char* label;
    const char* title;
    int viewState;
  };
  const Case cases[] = {
      {"Frequency Analyses", "Frequency Analyzer", 1},
      {"Regression Analyses", "Regression Analyzer", 2},
      {"Conjunction Analyses", "Conjunction Analyzer", 3},
      {"'OVERDUE' Chart", "'OVERDUE' Chart", 4},
      {"Frequency Chart", "Frequency Chart - Select Date", 5},
      {"Patterns", "Patterns", 6},
      {"Enter New or Change Old Data", "Enter New or Change Old Data - Select Date", 7},
      {"Archives and Trend Analyses", "Archives - Trend Graph Select Date", 8},
      {"Skipping Habit Table", "Skipping Habit Table", 9},
      {"Random Generator", "Random Numbers Generator", 10},
  };
  EXPECT_EQ(env.Main().Title(), "Drawlens (sample history)");
  EXPECT_EQ(env.state.ViewState, 0);
  const int menuItems = static_cast<int>(MenuCommands(env.Main()).size());
  EXPECT_EQ(EnabledMenuItems(env.Main()), menuItems);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PressMainButton(c.label);
    ASSERT_EQ(env.app.Stack().size(), 2u);
    EXPECT_EQ(env.Top().Title(), c.title);
    EXPECT_EQ(env.state.ViewState, c.viewState);
    EXPECT_EQ(env.Top().Parent(), &env.Main());
    EXPECT_EQ(EnabledMenuItems(env.Main()), 0);

    ASSERT_TRUE(env.Click(Command::ExitView));
    EXPECT_EQ(env.state.ViewState, 0);
    EXPECT_EQ(env.app.Stack().size(), 1u);
    EXPECT_EQ(EnabledMenuItems(env.Main()), menuItems);
  }
  // The one button left is "Exit Program".
  EXPECT_EQ(env.Main().Buttons().size(), std::size(cases) + 1);
}

TEST_F(MainWindowTest, WhileAViewIsOpenTheMenuItemsDoNothing) {
  PressMainButton("Regression Analyses");
  env.state.TestedNumber = 7;
  const std::vector<int> items = MenuCommands(env.Main());
  ASSERT_FALSE(items.empty());
  for (int item : items) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(env.Menu(env.Main(), item));
    // Neither from the menu bar on the screen.
    env.Main().Frame()->Action(item)->trigger();
    env.app.ProcessPaints();
    EXPECT_FALSE(env.app.Dialog().has_value());
    EXPECT_FALSE(env.app.PendingPrompt().has_value());
    EXPECT_EQ(env.app.Stack().size(), 2u);
    EXPECT_EQ(env.state.ViewState, 2);
    EXPECT_EQ(env.state.TestedNumber, 7);
  }

  ASSERT_TRUE(env.Click(Command::ExitView));
  for (int item : items) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(env.Menu(env.Main(), item));
    // The game in use, chosen again, stays in use (tests/app/GameMenuTest).
    if (item >= Command::FirstGame && item < Command::FirstGame + Command::GameItems) {
      EXPECT_FALSE(env.app.Dialog().has_value());
      continue;
    }
    // The help items open their dialogs; the Data items ask for a file (or say why not).
    if (item >= Command::ImportResults && item <= Command::UndoLastImport) {
      EXPECT_TRUE(env.app.PendingPrompt().has_value());
      EXPECT_TRUE(env.app.AnswerPrompt({}));
      continue;
    }
    EXPECT_TRUE(env.app.Dialog().has_value());
    EXPECT_TRUE(env.app.PressOk());
  }
}

// The layout as the screen shows it: two columns of five under the picture,
// slanting 20 pixels a row towards each other until they meet in the middle,
// and "Exit Program" centred between their two top rows.
TEST_F(MainWindowTest, ButtonsSlantInTwoColumnsUnderThePictureAndShowTheirLabelsWhole) {
  const char* left[] = {"Frequency Analyses", "Regression Analyses", "Conjunction Analyses",
                        "'OVERDUE' Chart", "Frequency Chart"};
  const char* right[] = {"Patterns", "Skipping Habit Table", "Archives and Trend Analyses",
                         "Enter New or Change Old Data", "Random Generator"};
  constexpr int middle = 319;
  const auto leftAt = [](int row) {
    return QRect(10, 260, 229, 35).translated(20 * row, 35 * row);
  };
  const auto mirrored = [](const QRect& r) {
    return QRect(2 * middle - r.x() - r.width(), r.y(), r.width(), r.height());
  };
  std::vector<std::pair<std::string, QRect>> places;
  for (int row = 0; row < 5; ++row) {
    places.emplace_back(left[row], leftAt(row));
    places.emplace_back(right[row], mirrored(leftAt(row)));
  }
  EXPECT_EQ(leftAt(4).right() + 1, middle);

  const QRect gap(QPoint(leftAt(0).right() + 1, leftAt(0).top()),
                  QPoint(mirrored(leftAt(0)).left() - 1, leftAt(1).bottom()));
  const QRect exitProgram = MainButton("Exit Program")->geometry();
  EXPECT_EQ(exitProgram, mirrored(exitProgram));
  EXPECT_TRUE(gap.contains(exitProgram)) << exitProgram.x() << "," << exitProgram.width();
  EXPECT_EQ(exitProgram.top(), gap.top());
  EXPECT_EQ(exitProgram.bottom(), gap.bottom());
  places.emplace_back("Exit Program", exitProgram);

  const QRect picture(QPoint(246, 55), env.app.Picture().size());
  QWidget* client = env.Main().Frame()->Client();
  for (const auto& [label, rect] : places) {
    SCOPED_TRACE(label);
    QPushButton* button = MainButton(label);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), rect);
    EXPECT_FALSE(rect.intersects(picture));
    EXPECT_EQ(client->childAt(rect.center()), button);
    const QFontMetrics metrics(button->font());
    EXPECT_LT(metrics.horizontalAdvance(button->text()), rect.width() - 8);
    EXPECT_LT(metrics.height(), rect.height());
  }
}

TEST_F(MainWindowTest, PaintsThePictureAt246_55) {
  env.Expose();
  const QImage& picture = env.app.Picture();
  ASSERT_EQ(picture.size(), QSize(147, 139));
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7)
      ASSERT_EQ(env.Pixel(246 + x, 55 + y) & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF)
          << x << "," << y;
}

}  // namespace
