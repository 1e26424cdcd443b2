// What Check My Numbers does with what it checked: tickets typed as the reader
// takes them, results printed, copied and saved by buttons and keys, and the
// tickets kept as My Tickets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/CheckNumbersDialog.h"
#include "app/Commands.h"
#include "app/MyTicketsStore.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/GuiStoreTest.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

// Opens the dialog from the menu over a store holding the embedded history, so each test starts
// with empty ticket fields and a store to keep tickets in.
class CheckNumbersOutputTest : public GuiStoreTest {
 protected:
  void SetUp() override {
    // A fatal failure inside MakeStore returns only from MakeStore; the wrapper ends SetUp too,
    // before a menu command runs without its store.
    ASSERT_NO_FATAL_FAILURE(MakeStore(EmbeddedHistory()));
    ASSERT_TRUE(env.Menu(Command::CheckNumbers));
    dialog_ = dynamic_cast<CheckNumbersDialog*>(env.app.OpenDialogWidget());
    ASSERT_NE(dialog_, nullptr);
  }
  template <typename W>
  W* Child(const char* name) {
    return NamedChild<W>(*dialog_, name);
  }
  // Sends Ctrl and the key to whichever child of the dialog has the focus, so a test gives the
  // focus to the drawings table first. In a ticket field, a line edit would take Ctrl+C as its own
  // copy command.
  void Keys(Qt::Key key) { QTest::keyClick(dialog_->focusWidget(), key, Qt::ControlModifier); }

  // Borrowed from env.app, which has the dialog open; the fixture does not delete it.
  CheckNumbersDialog* dialog_ = nullptr;
};

TEST_F(CheckNumbersOutputTest, TicketsTakeDashesAndCommasAsTheReaderDoes) {
  dialog_->Ticket(0)->setText("1-7-10-27-30");
  dialog_->Ticket(1)->setText("2,5,8,15,28");
  // Three numbers of the five a ticket needs, hence "2 more numbers needed" below. Tickets count
  // from 0 but the status labels from 1, so ticket 2 reports in status3.
  dialog_->Ticket(2)->setText("2-5-8");
  EXPECT_EQ(Child<QLabel>("status1")->text(), "checked");
  EXPECT_EQ(Child<QLabel>("status2")->text(), "checked");
  EXPECT_EQ(Child<QLabel>("status3")->text(), "2 more numbers needed");
  // The unfinished third ticket is left out, not padded or reported as an error.
  EXPECT_EQ(dialog_->CheckedTickets(),
            (std::vector<Draw>{MakeDraw(1, 7, 10, 27, 30), MakeDraw(2, 5, 8, 15, 28)}));
  for (const char* status : {"status1", "status10", "summary", "outcome"})
    EXPECT_TRUE(Child<QLabel>(status)->wordWrap()) << status;
}

TEST_F(CheckNumbersOutputTest, TheSortControlAndTheHeadersUseTheSameWords) {
  const QAbstractItemModel* model = Child<QTableView>("drawings")->model();
  // Columns count from 0: ticket, date, numbers, numbers matched, how many. The sort entry has to
  // repeat the header of column 4.
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Numbers matched");
  EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "How many");
  auto* sort = Child<QComboBox>("sort");
  EXPECT_EQ(sort->itemText(2), "How many, most first");
}

TEST_F(CheckNumbersOutputTest, CtrlCCopiesTheSummaryAndTablesAsTabSeparatedText) {
  dialog_->Ticket(0)->setText("1 7 10 27 30");
  Child<QTableView>("drawings")->setFocus();
  Keys(Qt::Key_C);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_GT(lines.size(), 4);
  // The summary line comes first, the table's header and rows after it.
  EXPECT_EQ(lines[0], Child<QLabel>("summary")->text());
  EXPECT_TRUE(lines.contains("Ticket\tDate\tNumbers\tNumbers matched\tHow many"))
      << QApplication::clipboard()->text().toStdString();
  // The ticket holds exactly the numbers drawn on that date, so the matched numbers repeat the
  // whole draw and the count is 5. The commas in the date need no quotes here, since tabs separate
  // the fields.
  EXPECT_TRUE(
      lines.contains("1\tWednesday February 26, 1997\t1, 7, 10, 27, 30\t1, 7, 10, 27, "
                     "30\t5"))
      << QApplication::clipboard()->text().toStdString();
  EXPECT_EQ(dialog_->ResultsText('\t'), QApplication::clipboard()->text());
}

TEST_F(CheckNumbersOutputTest, CtrlSSavesTheResultsAsCsvAndCtrlPPrintsThem) {
  dialog_->Ticket(0)->setText("1 7 10 27 30");
  Child<QTableView>("drawings")->setFocus();
  Keys(Qt::Key_S);
  // The command leaves its question pending instead of blocking, so the test can look at it and
  // then answer with a choice and a path.
  ASSERT_TRUE(env.app.PendingPrompt());
  EXPECT_EQ(env.app.PendingPrompt()->kind, UserPrompt::Kind::SaveFile);
  const fs::path csv = dir_ / "results.csv";
  ASSERT_TRUE(env.app.AnswerPrompt({0, csv.string()}));
  std::ifstream in(csv);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Ticket,Date,Numbers,Numbers matched,How many\n"), std::string::npos);
  // With commas as separators, the date and the list of numbers have to be quoted to stay one
  // field each.
  EXPECT_NE(text.find("1,\"Wednesday February 26, 1997\",\"1, 7, 10, 27, 30\""), std::string::npos)
      << text;
  EXPECT_EQ(Child<QLabel>("outcome")->text().toStdString(),
            "The results are saved in " + csv.string() + ".");

  // The focus is still on the table, so the second shortcut needs no new setFocus. Printing also
  // asks for a path, and the answer makes a PDF; only its size is checked, not its contents.
  Keys(Qt::Key_P);
  ASSERT_TRUE(env.app.PendingPrompt());
  const fs::path pdf = dir_ / "results.pdf";
  ASSERT_TRUE(env.app.AnswerPrompt({0, pdf.string()}));
  EXPECT_GT(fs::file_size(pdf), 0u);
}

TEST_F(CheckNumbersOutputTest, TheTicketsCheckedAreKeptAsMyTicketsFromTheNextDrawing) {
  // Pressed first with every field empty: the outcome label explains, and no ticket is kept.
  Child<QAbstractButton>("saveTickets")->click();
  EXPECT_EQ(Child<QLabel>("outcome")->text(),
            "No ticket is complete yet: there is nothing to keep.");
  dialog_->Ticket(0)->setText("1 7 10 27 30");
  // Fields 1 and 2 stay empty, so the ticket of field 3 becomes the second one kept: gaps between
  // the fields are not stored.
  dialog_->Ticket(3)->setText("2-5-8-15-28");
  Child<QAbstractButton>("saveTickets")->click();
  EXPECT_EQ(Child<QLabel>("outcome")->text(),
            "The 2 tickets are kept in My Tickets, played from the next drawing on.");
  // Read back from the store's file, so the test sees what was written and not what the dialog
  // remembers.
  const KeptTickets kept = ReadKeptTickets(storePath().string(), LittleLotto());
  ASSERT_EQ(kept.tickets.size(), 2u);
  EXPECT_EQ(kept.tickets[1].numbers, MakeDraw(2, 5, 8, 15, 28));
  // The history's 364 drawings are numbered 0 to 363, so the next one to be drawn is 364.
  EXPECT_EQ(kept.tickets[1].from, 364);
  EXPECT_EQ(kept.tickets[1].drawings, 0);
}

// Uses no fixture, because the store has to be gone before the dialog is opened. The button is
// still there, but disabled.
TEST(CheckNumbersWithoutStore, OffersNoKeepingOfTickets) {
  GuiTestEnvironment env;
  env.state.Store = nullptr;
  ASSERT_TRUE(env.Menu(Command::CheckNumbers));
  EXPECT_FALSE(env.app.OpenDialogWidget()->findChild<QAbstractButton*>("saveTickets")->isEnabled());
}

}  // namespace
