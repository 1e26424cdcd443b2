#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "analysis/Backtest.h"
#include "analysis/HeldOutBacktest.h"
#include "analysis/LongestAbsence.h"
#include "analysis/RandomnessBattery.h"
#include "analysis/RandomnessTest.h"
#include "app/BatteryTexts.h"
#include "app/Commands.h"
#include "app/TableItems.h"
#include "app/ToolTexts.h"
#include "tests/support/GuiTestSupport.h"
#include "window/WindowFrame.h"

namespace {

// The user's side of an open dialog: keys go where the focus is.
class ToolDialogs : public testing::Test {
 protected:
  QDialog& Open(int command) {
    EXPECT_TRUE(env.Menu(command)) << command;
    QDialog* dialog = env.app.OpenDialogWidget();
    EXPECT_NE(dialog, nullptr) << command;
    return *dialog;
  }

  QWidget* Focus() { return env.app.OpenDialogWidget()->focusWidget(); }
  void Press(Qt::Key key) { QTest::keyClick(Focus(), key); }
  void Type(const char* text) { QTest::keyClicks(Focus(), text); }

  template <typename W>
  W* Child(const char* name) {
    return NamedChild<W>(*env.app.OpenDialogWidget(), name);
  }
  QString Text(const char* label) { return Child<QLabel>(label)->text(); }

  // The table as shown, sorted as shown.
  std::vector<std::vector<std::string>> Rows(const char* table) {
    const QAbstractItemModel* model = Child<QAbstractItemView>(table)->model();
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < model->columnCount(); ++c)
        row.push_back(model->index(r, c).data().toString().toStdString());
      rows.push_back(row);
    }
    return rows;
  }
  std::string Header(const char* table, int column) {
    return Child<QAbstractItemView>(table)
        ->model()
        ->headerData(column, Qt::Horizontal)
        .toString()
        .toStdString();
  }

  GuiTestEnvironment env;
};

TEST_F(ToolDialogs, EachToolsItemOpensItsDialogAndCloseEndsIt) {
  const struct {
    int command;
    const char* name;
    const char* caption;
  } tools[] = {{Command::CheckNumbers, "CheckNumbers", "Check My Numbers"},
               {Command::RandomnessTest, "RandomnessTest", "Randomness Test"},
               {Command::TestStrategy, "StrategyTest", "Test a Strategy"}};
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.name);
    QDialog& dialog = Open(tool.command);
    EXPECT_EQ(env.app.Dialog()->name, tool.name);
    EXPECT_EQ(dialog.windowTitle(), tool.caption);
    Child<QAbstractButton>("close")->click();
    EXPECT_FALSE(env.app.Dialog().has_value());
    env.app.ProcessPaints();
  }
}

TEST_F(ToolDialogs, TheRightClickOfAViewTestsTheWindowItShows) {
  ASSERT_TRUE(env.Click(1000));  // Frequency Analyzer
  ASSERT_TRUE(env.Click(719));   // 50 draws
  EXPECT_FALSE(env.Menu(Command::RandomnessTest)) << "not in the view's own menu bar";
  env.Top().Frame()->ContextMenu()->actions()[0]->trigger();
  ASSERT_NE(env.app.OpenDialogWidget(), nullptr);
  EXPECT_EQ(Child<QComboBox>("window")->currentText(), "Past 50 Draws");
  EXPECT_TRUE(Text("summary").startsWith("Over the past 50 draws"));
  env.app.PressOk();
  ASSERT_TRUE(env.Click(Command::ExitView));

  ASSERT_TRUE(env.Click(1003));  // 'OVERDUE' Chart: always the past 200 draws
  env.Top().Frame()->ContextMenu()->actions()[0]->trigger();
  ASSERT_NE(env.app.OpenDialogWidget(), nullptr);
  EXPECT_EQ(Child<QComboBox>("window")->currentText(), "Past 200 Draws");
}

TEST_F(ToolDialogs, CommandsThatDoNotApplyInTheOpenViewDoNothing) {
  ASSERT_TRUE(env.Click(1005));  // Patterns
  for (int command : {Command::CheckNumbers, Command::RandomnessTest, Command::TestStrategy}) {
    env.Top().Dispatch(Message{CommandMessage(command), {}});
    EXPECT_FALSE(env.app.Dialog().has_value()) << command;
  }
}

TEST_F(ToolDialogs, CheckMyNumbersWorksWithTheKeyboardAndMarksMistakesAsTheyAreTyped) {
  Open(Command::CheckNumbers);
  EXPECT_EQ(Focus()->objectName(), "ticket1");
  Type("1 7 10 27 30");
  EXPECT_EQ(Text("status1"), "checked");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focus()->objectName(), "ticket2");
  Type("3 31");
  auto* second = Child<QLineEdit>("ticket2");
  EXPECT_EQ(second->property("status").toString(), "invalid");
  EXPECT_EQ(Text("status2"), "31 is not one of 1..30");
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Text("status2"), "3 is there twice");
  Press(Qt::Key_Backspace);
  EXPECT_EQ(second->property("status").toString(), "incomplete");
  EXPECT_EQ(Text("status2"), "4 more numbers needed");
  // Return moves on to the next ticket and leaves the dialog open.
  Press(Qt::Key_Return);
  EXPECT_EQ(Focus()->objectName(), "ticket3");
  Type("2,5,8,15,28");
  EXPECT_TRUE(env.app.Dialog().has_value());

  EXPECT_EQ(Text("summary"),
            "Checked against all 364 drawings: ticket 1, ticket 3. Left out until it is complete "
            "and correct: ticket 2 (4 more numbers needed).");
  EXPECT_EQ(Header("tiers", 3), "Ticket 1");
  EXPECT_EQ(Header("tiers", 4), "Ticket 3");
  using Row = std::vector<std::string>;
  EXPECT_EQ(Rows("tiers"), (std::vector<Row>{{"5 of 5", "1 in 142,506", "0.0026", "1", "1"},
                                             {"4 of 5", "1 in 1,140", "0.32", "1", "1"},
                                             {"3 of 5", "1 in 47.5", "7.7", "5", "7"},
                                             {"2 of 5", "1 in 6.2", "58.7", "76", "58"}}));
  // Newest first: the drawing of February 26, 1997 is ticket 1 itself.
  std::vector<Row> drawings = Rows("drawings");
  ASSERT_EQ(drawings.size(), 16u);
  EXPECT_EQ(drawings[0],
            (Row{"1", "Wednesday February 26, 1997", "1, 7, 10, 27, 30", "1, 7, 10, 27, 30", "5"}));

  // On to the sort order, and the oldest first.
  for (int tab = 0; tab < 20 && Focus()->objectName() != "sort"; ++tab) Press(Qt::Key_Tab);
  ASSERT_EQ(Focus()->objectName(), "sort");
  Press(Qt::Key_Down);
  EXPECT_EQ(Child<QComboBox>("sort")->currentText(), "Date, oldest first");
  drawings = Rows("drawings");
  EXPECT_EQ(drawings[0],
            (Row{"3", "Wednesday November  2, 1994", "2, 5, 7, 15, 27", "2, 5, 15", "3"}));
  EXPECT_EQ(drawings.back()[1], "Wednesday February 26, 1997");
  Press(Qt::Key_Down);  // How many, most first
  drawings = Rows("drawings");
  EXPECT_EQ(drawings[0][4], "5");
  EXPECT_EQ(drawings[1][4], "5");
  EXPECT_EQ(drawings[2][4], "4");
  EXPECT_EQ(drawings.back()[4], "3");

  Press(Qt::Key_Escape);
  EXPECT_FALSE(env.app.Dialog().has_value());
}

TEST_F(ToolDialogs, PickingANumberTogglesItInTheTicketBeingTypedAndKeepsTheRest) {
  Open(Command::CheckNumbers);
  Press(Qt::Key_Tab);  // ticket 2
  Type("31");
  auto* seven = Child<QToolButton>("pick7");
  EXPECT_EQ(seven->focusPolicy(), Qt::NoFocus);
  seven->click();
  auto* ticket = Child<QLineEdit>("ticket2");
  EXPECT_EQ(ticket->text(), "31, 7");
  EXPECT_TRUE(seven->isChecked());
  EXPECT_EQ(Focus(), ticket);
  ticket->setText("7, 12");
  seven->click();
  EXPECT_EQ(ticket->text(), "12");
  EXPECT_FALSE(seven->isChecked());
  EXPECT_TRUE(Child<QToolButton>("pick12")->isChecked());
  EXPECT_TRUE(Child<QLineEdit>("ticket1")->text().isEmpty());
}

TEST_F(ToolDialogs, TheRandomnessTestFollowsTheWindowChosenWithTheKeyboard) {
  Open(Command::RandomnessTest);
  ASSERT_EQ(Focus()->objectName(), "window");
  Press(Qt::Key_Down);
  EXPECT_EQ(Child<QComboBox>("window")->currentText(), "Past 100 Draws");
  const RandomnessTest test = TestRandomness(env.state.History, 2);
  EXPECT_EQ(Text("summary"), ToolTexts::RandomnessSentence(test, 2));
  const QAbstractItemModel* model = Child<QAbstractItemView>("numbers")->model();
  ASSERT_EQ(model->rowCount(), 30);
  for (int r = 0; r < 30; ++r) {
    EXPECT_EQ(model->index(r, 0).data().toInt(), r + 1);
    EXPECT_EQ(model->index(r, 1).data().toInt(), test.numbers[r].count);
    EXPECT_EQ(model->index(r, 4).data(TableItems::BarRole).toDouble(), test.numbers[r].residual);
    EXPECT_EQ(model->index(r, 5).data().toInt(), test.numbers[r].currentSkip);
  }
  Press(Qt::Key_End);
  EXPECT_TRUE(Text("summary").startsWith("Over all 364 draws since October 28, 1994"));
}

TEST_F(ToolDialogs, TestAStrategyShowsTheBacktestOfTheStrategyChosen) {
  Open(Command::TestStrategy);
  ASSERT_EQ(Focus()->objectName(), "strategy");
  auto* window = Child<QComboBox>("window");
  auto* seed = Child<QSpinBox>("seed");
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(seed->isEnabled());
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(Child<QComboBox>("strategy")->currentText(), "The five most 'OVERDUE'");
  EXPECT_FALSE(window->isEnabled());
  const Backtest overdue = RunBacktest(env.state.History, Strategy::Overdue, 1, 0);
  EXPECT_EQ(Text("summary"), ToolTexts::StrategySentence(overdue, Strategy::Overdue, 1));
  const auto rows = Rows("matches");
  ASSERT_EQ(rows.size(), 6u);
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(rows[k][1], std::to_string(overdue.matchCounts[k])) << k;
  EXPECT_TRUE(Child<QWidget>("chart")->accessibleDescription().startsWith(
      QString("0 matched: %1 drawings").arg(overdue.matchCounts[0])));

  Press(Qt::Key_Down);  // Five at random
  EXPECT_TRUE(window->isEnabled());
  EXPECT_TRUE(seed->isEnabled());
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), seed);
  QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
  Type("7");
  EXPECT_EQ(seed->value(), 7);
  const Backtest random = RunBacktest(env.state.History, Strategy::Random, 1, 7);
  EXPECT_EQ(Text("summary"), ToolTexts::StrategySentence(random, Strategy::Random, 1));
}

TEST_F(ToolDialogs, TestAStrategyOnTheHeldOutDrawingsChoosesTheWindowItself) {
  Open(Command::TestStrategy);
  auto* holdout = Child<QComboBox>("holdout");
  auto* window = Child<QComboBox>("window");
  holdout->setCurrentIndex(1);
  EXPECT_EQ(holdout->currentText(), "The last 30%, with the window chosen on the drawings before");
  EXPECT_FALSE(window->isEnabled());
  const HeldOutBacktest test = RunHeldOutBacktest(env.state.History, Strategy::Hot, 0.3, 1994);
  EXPECT_EQ(Text("summary"), ToolTexts::HeldOutSentence(test, Strategy::Hot));
  EXPECT_TRUE(Text("summary").startsWith("With the window chosen on the first 255 drawings"));
  const auto rows = Rows("matches");
  ASSERT_EQ(rows.size(), 6u);
  for (int k = 0; k <= 5; ++k)
    EXPECT_EQ(rows[k][1], std::to_string(test.heldOut.matchCounts[k])) << k;
  holdout->setCurrentIndex(0);
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(ToolDialogs, TheRandomnessTestShowsEveryTestOfAFairDrawWithASentenceEach) {
  Open(Command::RandomnessTest);
  auto* window = Child<QComboBox>("window");
  window->setCurrentIndex(4);  // the past 10 draws
  const DrawSample sample = SampleOfWindow(env.state.History, 5);
  const BatteryVerdict battery = RunBattery(sample, AllBatteryTests());
  for (std::size_t t = 0; t < std::size(BatteryTests); ++t) {
    const std::string name = "test-" + std::string(BatteryTests[t].name);
    EXPECT_EQ(Text(name.c_str()),
              BatteryTexts::TestSentence(BatteryTests[t].test, battery.tests[t], 30))
        << name;
  }
  EXPECT_EQ(Text("global"), BatteryTexts::GlobalSentence(battery));
  EXPECT_TRUE(Text("global").startsWith("All seven tests are consistent with a fair draw"));
  EXPECT_EQ(Text("absence"),
            BatteryTexts::AbsenceSentence(LongestCurrentAbsence(env.state.History), 30));
  // The summary speaks of the simulated p-value of ten draws, not the chi-square law's.
  RandomnessTest test = TestRandomness(env.state.History, 5);
  EXPECT_EQ(battery.tests[0].method, PValueMethod::Simulated);
  test.pValue = battery.tests[0].pValue;
  EXPECT_EQ(Text("summary"), ToolTexts::RandomnessSentence(test, 5));
  EXPECT_TRUE(Text("figures").contains(ToolTexts::PValueText(test.pValue) +
                                       " (simulated: too few draws for the chi-square law)"));
}

}  // namespace
