// The "Tools" dialogs of a game other than the default one read its k and N.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "app/CheckNumbersDialog.h"
#include "app/RandomnessDialog.h"
#include "app/StrategyDialog.h"
#include "app/ToolTexts.h"
#include "tests/support/TestGames.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "GameDialogsTest";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

class GameDialogs : public testing::Test {
 protected:
  void SetUp() override { Application(); }
  const Game sevenOf35 = TestGames()[4];
  const Game sixOf49 = TestGames()[1];
};

TEST_F(GameDialogs, CheckMyNumbersTakesKNumbersOf1ToNAndListsTheirTiers) {
  const DrawHistory history = TestHistoryOf(sevenOf35, 40, 12);
  CheckNumbersDialog dialog(history);
  EXPECT_NE(dialog.findChild<QToolButton*>("pick35"), nullptr);
  EXPECT_EQ(dialog.findChild<QToolButton*>("pick36"), nullptr);
  dialog.Ticket(0)->setText("1 2 3 4 5 6");
  EXPECT_EQ(dialog.findChild<QLabel*>("status1")->text(), "1 more number needed");
  dialog.Ticket(0)->setText("1 2 3 4 5 6 36");
  EXPECT_EQ(dialog.findChild<QLabel*>("status1")->text(), "36 is not one of 1..35");
  dialog.Ticket(0)->setText("1 2 3 4 5 6 7");
  const QAbstractItemModel* tiers = dialog.findChild<QTableView*>("tiers")->model();
  ASSERT_EQ(tiers->rowCount(), 6);  // 7 of 7 down to 2 of 7
  EXPECT_EQ(tiers->index(0, 0).data().toString(), "7 of 7");
  EXPECT_EQ(tiers->index(0, 1).data().toString(), "1 in 6,724,520");
  EXPECT_EQ(tiers->index(5, 0).data().toString(), "2 of 7");
}

TEST_F(GameDialogs, RandomnessAndStrategySpeakOfTheGame) {
  const DrawHistory history = TestHistoryOf(sixOf49, 37, 3);
  RandomnessDialog randomness(history, 6);
  EXPECT_TRUE(
      randomness.findChild<QLabel*>("figures")->text().contains("with 48 degrees of freedom"));
  EXPECT_TRUE(randomness.findChild<QLabel*>("figures")->text().contains("of six different"));
  const QString summary = randomness.findChild<QLabel*>("summary")->text();
  EXPECT_TRUE(summary.contains("1 in 8.2 chance")) << summary.toStdString();
  const DrawDate first = DateOfArchiveDraw(history, 0);
  EXPECT_TRUE(summary.contains(QString(" %1, %2 the counts").arg(first.day).arg(first.year)))
      << summary.toStdString();
  EXPECT_EQ(randomness.findChild<QComboBox*>("window")->itemText(0),
            "Past 37 Draws (all there are)");

  StrategyDialog strategy(history);
  EXPECT_EQ(strategy.findChild<QComboBox*>("strategy")->itemText(0), "The six most drawn ('HOT')");
  EXPECT_EQ(strategy.findChild<QComboBox*>("strategy")->itemText(3), "Six at random");
}

}  // namespace
