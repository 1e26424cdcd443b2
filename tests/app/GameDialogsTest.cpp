// The "Tools" dialogs of a game other than the default one read its k and N.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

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
  const Game withBonus = TestGames()[3];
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

// A drawing of five (or six) numbers and one bonus number.
Draw DrawOf(std::initializer_list<int> numbers, int bonus) {
  Draw draw = EmptyDraw(static_cast<int>(numbers.size()), 1);
  int k = 0;
  for (int n : numbers) draw.numbers[k++] = static_cast<std::uint8_t>(n);
  draw.bonus[0] = static_cast<std::uint8_t>(bonus);
  return draw;
}

// The bonus table's row of a tier: its cells by column.
using Cells = std::vector<std::string>;
Cells TierRow(const QAbstractItemModel& model, const QString& tier, int from = 0) {
  for (int r = 0; r < model.rowCount(); ++r)
    if (model.index(r, 0).data().toString() == tier) {
      Cells cells;
      for (int c = from; c < model.columnCount(); ++c)
        cells.push_back(model.index(r, c).data().toString().toStdString());
      return cells;
    }
  ADD_FAILURE() << "no tier " << tier.toStdString();
  return {};
}

TEST_F(GameDialogs, ATicketsBonusNumberIsCheckedAgainstTheBonusDrawing) {
  // Ticket 1, 2, 3, 4, 6 with bonus 7: the first drawing matches 4 and the bonus,
  // the second 3 and the bonus, the third 2 and not the bonus.
  const DrawHistory history = HistoryFromArchive(
      {DrawOf({1, 2, 3, 4, 5}, 7), DrawOf({1, 2, 3, 10, 20}, 7), DrawOf({1, 2, 30, 40, 50}, 8)},
      CalendarFor(withBonus), 4);
  CheckNumbersDialog dialog(history);
  ASSERT_NE(dialog.Bonus(0), nullptr);
  dialog.Ticket(0)->setText("1 2 3 4 6");
  dialog.Bonus(0)->setText("27");
  EXPECT_EQ(dialog.findChild<QLabel*>("status1")->text(), "bonus: 27 is not one of 1..26");
  dialog.Bonus(0)->setText("7");
  EXPECT_EQ(dialog.findChild<QLabel*>("status1")->text(), "checked");
  // The second ticket is checked without a bonus number.
  dialog.Ticket(1)->setText("1 2 3 4 5");

  const QAbstractItemModel& tiers = *dialog.findChild<QTableView*>("bonusTiers")->model();
  EXPECT_EQ(tiers.headerData(3, Qt::Horizontal).toString(), "Ticket 1");
  EXPECT_EQ(tiers.rowCount(), 12);  // 5..0 numbers, each with and without the bonus
  // C(69, 5) x 26 = 292,201,338; with 4 of 5, C(5, 4) x C(64, 1) = 320 of them; with
  // none, C(64, 5) = 7,624,512 of them.
  EXPECT_EQ(TierRow(tiers, "5 of 5 + 1 bonus"),
            Cells({"5 of 5 + 1 bonus", "1 in 292,201,338", "1e-08", "0", "-"}));
  EXPECT_EQ(TierRow(tiers, "4 of 5 + 1 bonus", 1)[0], "1 in 913,129");
  EXPECT_EQ(TierRow(tiers, "0 of 5 + 1 bonus", 1)[0], "1 in 38.3");
  EXPECT_EQ(TierRow(tiers, "4 of 5 + 1 bonus", 3), Cells({"1", "-"}));
  EXPECT_EQ(TierRow(tiers, "3 of 5 + 1 bonus", 3), Cells({"1", "-"}));
  EXPECT_EQ(TierRow(tiers, "2 of 5 + 0 bonus", 3), Cells({"1", "-"}));
  EXPECT_EQ(TierRow(tiers, "4 of 5 + 0 bonus", 3), Cells({"0", "-"}));
  const QAbstractItemModel& drawings = *dialog.findChild<QTableView*>("drawings")->model();
  // Newest first: the second drawing, matched by both tickets.
  EXPECT_EQ(drawings.index(0, 2).data().toString().toStdString(), "1, 2, 3, 10, 20 + 7");
  std::vector<std::string> matched;  // ticket: numbers matched, as listed
  for (int r = 0; r < drawings.rowCount(); ++r)
    matched.push_back(
        (drawings.index(r, 0).data().toString() + ": " + drawings.index(r, 3).data().toString())
            .toStdString());
  std::sort(matched.begin(), matched.end());
  EXPECT_EQ(matched, std::vector<std::string>({"1: 1, 2, 3 + bonus", "1: 1, 2, 3, 4 + bonus",
                                               "2: 1, 2, 3", "2: 1, 2, 3, 4, 5"}));
}

TEST_F(GameDialogs, ABonusOfTheSamePoolCountsTheTicketsOwnNumbers) {
  Game sixPlusOne = sixOf49;
  sixPlusOne.bonusNumbers = 1;
  // Both drawings hold 1..5 of the ticket; the second's bonus 7 is the ticket's sixth.
  const DrawHistory history = HistoryFromArchive(
      {DrawOf({1, 2, 3, 4, 5, 6}, 40), DrawOf({1, 2, 3, 4, 5, 9}, 7)}, CalendarFor(sixPlusOne), 0);
  CheckNumbersDialog dialog(history);
  EXPECT_EQ(dialog.Bonus(0), nullptr);
  dialog.Ticket(0)->setText("1 2 3 4 5 7");
  const QAbstractItemModel& tiers = *dialog.findChild<QTableView*>("bonusTiers")->model();
  // 6 of 49: C(6, 5) x C(43, 1) of 13,983,816 match five, and 1 of the 43 numbers left
  // is the bonus: 1 in 2,330,636.
  EXPECT_EQ(TierRow(tiers, "5 of 6 + 1 bonus", 1), Cells({"1 in 2,330,636", "8.6e-07", "1"}));
  EXPECT_EQ(TierRow(tiers, "5 of 6 + 0 bonus", 3), Cells{"1"});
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
