// Tools > My Tickets on a store of the test's own: tickets typed, picked,
// changed and removed, taken out to a CSV file and brought back, copied and
// printed, and still there when the dialog opens again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <filesystem>
#include <fstream>

#include "analysis/TicketResults.h"
#include "app/Commands.h"
#include "app/MyTicketsDialog.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/GuiStoreTest.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

class MyTicketsDialogTest : public GuiStoreTest {
 protected:
  MyTicketsDialog& Open() {
    EXPECT_TRUE(env.Menu(Command::MyTickets));
    auto* dialog = dynamic_cast<MyTicketsDialog*>(env.app.OpenDialogWidget());
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  template <typename W>
  W* Child(const char* name) {
    return NamedChild<W>(*env.app.OpenDialogWidget(), name);
  }
  void Set(const char* field, const QString& text) { Child<QLineEdit>(field)->setText(text); }
  void Press(const char* button) { Child<QAbstractButton>(button)->click(); }
  std::vector<std::string> NumbersShown(const MyTicketsDialog& dialog) {
    std::vector<std::string> numbers;
    for (const Ticket& ticket : dialog.Tickets())
      numbers.push_back(TicketNumbersText(ticket.numbers));
    return numbers;
  }
};

TEST_F(MyTicketsDialogTest, TicketsTypedInEachShapeArePickedChangedRemovedAndKept) {
  UseStore(HistoryFromArchive(ConsecutiveDraws(300, 5)));
  MyTicketsDialog& dialog = Open();
  EXPECT_EQ(dialog.windowTitle(), "My Tickets");
  for (const char* typed : {"3 9 14 22 29", "29-22-14-9-4", "5,9,14,22,29"}) {
    Set("numbers", typed);
    Press("add");
  }
  EXPECT_EQ(NumbersShown(dialog),
            (std::vector<std::string>{"3 9 14 22 29", "4 9 14 22 29", "5 9 14 22 29"}));
  EXPECT_EQ(dialog.Message(),
            QString("Added ticket %1: 5 9 14 22 29.").arg(dialog.Tickets()[2].id));
  // Picked on the pad: a number picked again is taken off.
  Set("numbers", "");
  for (int n : {1, 2, 3, 3, 4, 5, 6})
    Child<QToolButton>(qPrintable(QString("pick%1").arg(n)))->click();
  EXPECT_EQ(Child<QLineEdit>("numbers")->text(), "1 2 4 5 6");
  Set("name", "Birthdays");
  Child<QSpinBox>("drawings")->setValue(8);
  Press("add");
  ASSERT_EQ(dialog.Tickets().size(), 4u);
  EXPECT_EQ(dialog.Tickets()[3].name, "Birthdays");
  EXPECT_EQ(dialog.Tickets()[3].drawings, 8);
  EXPECT_EQ(dialog.Tickets()[3].from, 300);  // the next drawing

  // Selecting a row shows it for a change.
  auto* table = Child<QTableView>("tickets");
  table->selectRow(1);
  EXPECT_EQ(Child<QLineEdit>("numbers")->text(), "4 9 14 22 29");
  Set("numbers", "4 9 14 22 30");
  const std::int64_t id = dialog.Tickets()[1].id;
  Press("change");
  EXPECT_EQ(dialog.Tickets()[1].id, id);
  EXPECT_EQ(TicketNumbersText(dialog.Tickets()[1].numbers), "4 9 14 22 30");
  table->selectRow(0);
  Press("remove");
  ASSERT_TRUE(env.app.PendingPrompt());
  EXPECT_EQ(env.app.PendingPrompt()->text,
            QString("Remove ticket %1, 3 9 14 22 29?").arg(dialog.Tickets()[0].id).toStdString());
  ASSERT_TRUE(env.app.AnswerPrompt({-1, {}}));  // cancelled: it stays
  EXPECT_EQ(dialog.Tickets().size(), 4u);
  Press("remove");
  ASSERT_TRUE(env.app.AnswerPrompt({0, {}}));
  EXPECT_EQ(NumbersShown(dialog),
            (std::vector<std::string>{"4 9 14 22 30", "5 9 14 22 29", "1 2 4 5 6"}));
  Press("close");
  EXPECT_FALSE(env.app.Dialog().has_value());

  // Opened again, as after a restart: the store kept them.
  MyTicketsDialog& again = Open();
  EXPECT_EQ(NumbersShown(again),
            (std::vector<std::string>{"4 9 14 22 30", "5 9 14 22 29", "1 2 4 5 6"}));
  EXPECT_EQ(again.Model().item(2, 1)->text(), "Birthdays");
}

TEST_F(MyTicketsDialogTest, TheSelectedTicketsDrawingsAreListedNewestFirstWithTheirMatches) {
  const DrawHistory history = HistoryFromArchive(ConsecutiveDraws(300, 5));
  UseStore(history);
  MyTicketsDialog& dialog = Open();
  Set("numbers", QString::fromStdString(TicketNumbersText(history.DrawArchive[298])));
  Child<QDateEdit>("from")->setDate(QDate(1996, 9, 20));  // drawing 296
  Child<QSpinBox>("drawings")->setValue(3);
  Press("add");
  ASSERT_EQ(dialog.Tickets().size(), 1u);
  ASSERT_EQ(dialog.Tickets()[0].from, 296);
  Child<QTableView>("tickets")->selectRow(0);
  const QStandardItemModel& results = dialog.Results();
  ASSERT_EQ(results.rowCount(), 3);
  EXPECT_EQ(results.item(0, 0)->text().toStdString(), DrawingDateText(history, 298));
  EXPECT_EQ(results.item(0, 1)->text().toStdString(), "5");
  EXPECT_EQ(results.item(2, 0)->text().toStdString(), DrawingDateText(history, 296));
  EXPECT_EQ(dialog.Model().item(0, 6)->text(), "5 of 5");
}

TEST_F(MyTicketsDialogTest, AWrongTicketIsRefusedSayingWhyAndNothingIsAdded) {
  UseStore(HistoryFromArchive(ConsecutiveDraws(300, 5)));
  MyTicketsDialog& dialog = Open();
  Set("numbers", "1 2 3 4 31");
  EXPECT_EQ(Child<QLabel>("entryStatus")->text(),
            "The ticket is not one of Little Lotto: the numbers: 31 is not one of 1..30.");
  Press("add");
  EXPECT_TRUE(dialog.Tickets().empty());
  EXPECT_EQ(dialog.Message(), Child<QLabel>("entryStatus")->text());
  EXPECT_TRUE(Child<QLabel>("message")->wordWrap());
  Press("remove");
  EXPECT_EQ(dialog.Message(), "Select the ticket to remove first.");
}

TEST_F(MyTicketsDialogTest, ExportedTicketsImportBackCopyAsTabsAndPrint) {
  UseStore(HistoryFromArchive(ConsecutiveDraws(300, 5)));
  MyTicketsDialog& dialog = Open();
  Set("numbers", "3 9 14 22 29");
  Set("name", "Mine, all mine");
  Press("add");
  const fs::path csv = dir_ / "tickets.csv";
  Press("export");
  ASSERT_TRUE(env.app.PendingPrompt());
  EXPECT_EQ(env.app.PendingPrompt()->kind, UserPrompt::Kind::SaveFile);
  ASSERT_TRUE(env.app.AnswerPrompt({0, csv.string()}));
  std::ifstream in(csv);
  std::string header, line;
  std::getline(in, header);
  std::getline(in, line);
  EXPECT_EQ(header, "Id,Name,Numbers,Bonus,From,Drawings");
  // Played from the next drawing, 300, on every drawing.
  EXPECT_EQ(line, std::to_string(dialog.Tickets()[0].id) +
                      ",\"Mine, all mine\",3 9 14 22 29,,1996-09-30,0");
  Press("import");
  ASSERT_TRUE(env.app.AnswerPrompt({0, csv.string()}));
  ASSERT_EQ(dialog.Tickets().size(), 2u);
  EXPECT_EQ(dialog.Tickets()[1].name, "Mine, all mine");
  EXPECT_EQ(dialog.Tickets()[1].numbers, dialog.Tickets()[0].numbers);

  Press("copy");
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  EXPECT_EQ(lines[0], "Id\tName\tNumbers\tFrom\tDrawings\tPlayed\tBest match");
  EXPECT_TRUE(lines[1].contains("\tMine, all mine\t3 9 14 22 29\t")) << lines[1].toStdString();

  const fs::path pdf = dir_ / "tickets.pdf";
  Press("print");
  ASSERT_TRUE(env.app.PendingPrompt());
  ASSERT_TRUE(env.app.AnswerPrompt({0, pdf.string()}));
  EXPECT_GT(fs::file_size(pdf), 0u);
}

TEST_F(MyTicketsDialogTest, AGameWithABonusPoolTakesTheBonusAndShowsIt) {
  const Game game = TestGames()[3];
  UseStore(TestHistoryOf(game, 30, 0));
  MyTicketsDialog& dialog = Open();
  Set("numbers", "1 2 3 68 69");
  Set("bonus", "26");
  Press("add");
  ASSERT_EQ(dialog.Tickets().size(), 1u);
  EXPECT_EQ(TicketBonusText(dialog.Tickets()[0].numbers), "26");
  EXPECT_EQ(dialog.Model().headerData(3, Qt::Horizontal).toString(), "Bonus");
  EXPECT_EQ(dialog.Model().item(0, 3)->text(), "26");
}

TEST_F(MyTicketsDialogTest, WithoutAStoreTheDialogSaysWhyAndOffersNoChange) {
  env.state.Store = nullptr;
  MyTicketsDialog& dialog = Open();
  EXPECT_TRUE(dialog.Message().startsWith("This run has no draw store"))
      << dialog.Message().toStdString();
  for (const char* button : {"add", "change", "remove", "import", "export"})
    EXPECT_FALSE(Child<QAbstractButton>(button)->isEnabled()) << button;
}

}  // namespace
