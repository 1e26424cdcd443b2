#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/MatchOdds.h"
#include "analysis/TicketFilterScan.h"
#include "app/Commands.h"
#include "app/FilterDialog.h"
#include "app/WheelDialog.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestGames.h"

namespace {

template <typename W>
W* Child(QWidget& dialog, const char* name) {
  return NamedChild<W>(dialog, name);
}

std::vector<std::vector<int>> Rows(QWidget& dialog, const char* table) {
  const QAbstractItemModel* model = Child<QTableView>(dialog, table)->model();
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < model->rowCount(); ++r) {
    std::vector<int> row;
    for (int c = 0; c < model->columnCount(); ++c) row.push_back(model->index(r, c).data().toInt());
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::vector<int>> ListsOf(const std::vector<Draw>& sets) {
  std::vector<std::vector<int>> lists;
  for (const Draw& set : sets) lists.push_back({set.Numbers().begin(), set.Numbers().end()});
  return lists;
}

class TicketToolDialogs : public testing::Test {
 protected:
  QApplication& qt = GuiApplication();
  std::vector<std::vector<Draw>> sent;
  WheelDialog::ToMyTickets Keep() {
    return [this](const std::vector<Draw>& tickets) { sent.push_back(tickets); };
  }
};

TEST_F(TicketToolDialogs, MakesAVerifiedWheelAndSaysWhatItCostsAndWhatItWins) {
  WheelDialog dialog(LittleLotto(), Keep());
  auto* toMine = Child<QPushButton>(dialog, "toMyTickets");
  EXPECT_FALSE(toMine->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(dialog, "make")->isEnabled());
  Child<QLineEdit>(dialog, "numbers")->setText("30-1-7-12-18-22-25-9-14-27");
  Child<QComboBox>(dialog, "guarantee")->setCurrentText("2/2");
  Child<QLineEdit>(dialog, "price")->setText("1.50");
  Child<QPushButton>(dialog, "make")->click();

  ASSERT_TRUE(dialog.Shown().has_value());
  const Wheel& wheel = *dialog.Shown();
  EXPECT_TRUE(wheel.verified);
  EXPECT_EQ(wheel.tickets.size(), 6u);
  EXPECT_EQ(Rows(dialog, "tickets"), ListsOf(wheel.tickets));
  EXPECT_TRUE(Child<QLabel>(dialog, "summary")->text().contains("fewer than 6"));
  EXPECT_EQ(Child<QLabel>(dialog, "cost")->text(), "Cost of one drawing: 6 tickets x 1.50 = 9.00.");
  EXPECT_EQ(Child<QLabel>(dialog, "note")->text(),
            "A wheel does not change the odds of any one ticket; it spreads your tickets so "
            "that 2 of your numbers drawn always pays once.");
  EXPECT_TRUE(Child<QLabel>(dialog, "odds")->text().contains("6 tickets picked at random"));
  Child<QLineEdit>(dialog, "price")->setText("2");
  EXPECT_EQ(Child<QLabel>(dialog, "cost")->text(),
            "Cost of one drawing: 6 tickets x 2.00 = 12.00.");

  ASSERT_TRUE(toMine->isEnabled());
  toMine->click();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], wheel.tickets);
}

TEST_F(TicketToolDialogs, NamesWhatIsWrongWithTheNumbersBeforeAnySearch) {
  WheelDialog dialog(LittleLotto(), Keep());
  const struct {
    const char* typed;
    const char* named;
  } cases[] = {{"1 2 3", "not 3"},
               {"1 2 3 4 5 31", "'31' is not a number 1..30"},
               {"1 2 3 4 5 5", "5 is there twice"},
               {"", "Type the numbers"}};
  for (const auto& c : cases) {
    Child<QLineEdit>(dialog, "numbers")->setText(c.typed);
    EXPECT_FALSE(Child<QPushButton>(dialog, "make")->isEnabled()) << c.typed;
    EXPECT_TRUE(Child<QLabel>(dialog, "problem")->text().contains(c.named))
        << Child<QLabel>(dialog, "problem")->text().toStdString();
  }
}

TEST_F(TicketToolDialogs, EveryGameOffersItsGuaranteesAndTicketsOfItsK) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    WheelDialog dialog(game, Keep());
    auto* guarantee = Child<QComboBox>(dialog, "guarantee");
    // Every T/M with 2 <= T <= M <= k.
    EXPECT_EQ(guarantee->count(), game.numbers * (game.numbers - 1) / 2);
    EXPECT_EQ(guarantee->itemText(guarantee->count() - 1), QString("%1/%1 full").arg(game.numbers));
    QStringList numbers;
    for (int n = 0; n < game.numbers + 2; ++n) numbers << QString::number(game.of - n);
    Child<QLineEdit>(dialog, "numbers")->setText(numbers.join(","));
    guarantee->setCurrentText("2/2");
    Child<QPushButton>(dialog, "make")->click();
    ASSERT_TRUE(dialog.Shown().has_value());
    for (const auto& row : Rows(dialog, "tickets"))
      EXPECT_EQ(static_cast<int>(row.size()), game.numbers);
  }
}

TEST_F(TicketToolDialogs, FilterCountsThePassingSetsAndPicksTheSameWayForTheSameSeed) {
  const DrawHistory history = TestHistoryOf(LittleLotto(), 120);
  FilterDialog dialog(history, Keep());
  auto* toMine = Child<QPushButton>(dialog, "toMyTickets");
  EXPECT_FALSE(toMine->isEnabled());
  Child<QLineEdit>(dialog, "sum")->setText("60-95");
  Child<QLineEdit>(dialog, "odd")->setText("2-3");
  Child<QSpinBox>(dialog, "decades")->setValue(2);
  Child<QPushButton>(dialog, "count")->click();

  TicketFilter filter;
  filter.sum = FilterRange{60, 95};
  filter.odd = FilterRange{2, 3};
  filter.decades = 2;
  const std::span<const Draw> drawn(history.DrawArchive.data(), 120);
  const TicketFilterScan scan = ScanTickets(filter, 5, 30, drawn, 100);
  const QString summary = Child<QLabel>(dialog, "summary")->text();
  EXPECT_TRUE(summary.startsWith(QLocale::system().toString(static_cast<qlonglong>(scan.passing)) +
                                 " of the 142,506 sets pass"))
      << summary.toStdString();
  EXPECT_EQ(Rows(dialog, "passing"), ListsOf(scan.first));
  EXPECT_EQ(Child<QLabel>(dialog, "truth")->text(),
            "Every set is as likely as any other, so a filter changes which tickets you buy, not "
            "the chance of any ticket; it pays only if you would buy the passing sets anyway.");

  Child<QSpinBox>(dialog, "pickCount")->setValue(3);
  Child<QSpinBox>(dialog, "seed")->setValue(11);
  Child<QPushButton>(dialog, "pick")->click();
  EXPECT_EQ(ListsOf(dialog.Picked()), ListsOf(PickPassingSets(filter, 5, 30, drawn, 3, 11)));
  EXPECT_EQ(Rows(dialog, "picked"), ListsOf(dialog.Picked()));
  ASSERT_TRUE(toMine->isEnabled());
  toMine->click();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], dialog.Picked());

  Child<QLineEdit>(dialog, "odd")->setText("3-2");
  EXPECT_FALSE(Child<QPushButton>(dialog, "count")->isEnabled());
  EXPECT_TRUE(Child<QLabel>(dialog, "problem")->text().contains("odd numbers"));
}

TEST(WheelAndFilterItems, OpenTheirDialogsFromTheToolsPopup) {
  GuiTestEnvironment env;
  const struct {
    int command;
    const char* name;
    const char* caption;
  } tools[] = {{Command::Wheel, "Wheel", "Wheel"},
               {Command::FilterTickets, "FilterTickets", "Filter Tickets"}};
  for (const auto& tool : tools) {
    ASSERT_TRUE(env.Menu(tool.command)) << tool.name;
    QDialog* dialog = env.app.OpenDialogWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(env.app.Dialog()->name, tool.name);
    EXPECT_EQ(dialog->windowTitle(), tool.caption);
    dialog->findChild<QPushButton*>("close")->click();
    EXPECT_FALSE(env.app.Dialog().has_value());
  }
}

}  // namespace
