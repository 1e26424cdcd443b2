/*
 * Exercises the Drawings window over a real store: listing, searching, correcting, removing,
 * copying and exporting drawings. A correction is made by changing a table cell; the window then
 * saves it or puts the old text back, and says which in its message. The tests therefore compare
 * the cell, the message, the stored drawings and the history in env.state, which have to agree
 * after a save and stay untouched after a refusal. Drawings are named by their index in the
 * history, oldest first, and RowOf turns that into a row of the table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/DrawingsWindow.h"
#include "app/HistorySource.h"
#include "app/StoreLock.h"
#include "store/EmbeddedHistory.h"
#include "store/ResultsReader.h"
#include "store/SqliteDrawStore.h"
#include "store/TicketTable.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GuiStoreTest.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestGames.h"

#include <QComboBox>
#include <random>

namespace fs = std::filesystem;

namespace {

// The headless program on a store of its own, the Drawings window open over it.
class DrawingsWindowTest : public GuiStoreTest {
 protected:
  void SetUp() override {
    // The window keeps its size in the user's settings: a folder of the test's.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir_ / "config").string()));
    UseStore(EmbeddedHistory());
  }

  // Opens the window from the menu and returns the dialog that env.app then has open. It checks
  // with EXPECT because gtest's ASSERT macros need a function that returns void.
  DrawingsWindow& Open() {
    EXPECT_TRUE(env.Menu(Command::ShowDrawings));
    auto* window = dynamic_cast<DrawingsWindow*>(env.app.OpenDialogWidget());
    EXPECT_NE(window, nullptr);
    return *window;
  }
  template <typename W>
  W* Child(DrawingsWindow& window, const char* name) {
    return NamedChild<W>(window, name);
  }
  // Takes the index of a drawing, not a row: with the newest first, drawing 363 is in row 0.
  QString Cell(DrawingsWindow& window, int index, int column) {
    return window.Table()->item(window.RowOf(index), column)->text();
  }
  // Types `text` over the numbers of drawing `index`, as a double-click and typing do.
  void Correct(DrawingsWindow& window, int index, const QString& text,
               int column = DrawingsWindow::NumbersColumn) {
    // setText makes the table report a changed item, and the window handles that before the call
    // returns. The cell, the message and the store can be checked straight afterwards.
    window.Table()->item(window.RowOf(index), column)->setText(text);
  }
  // Loads from the store, so that a change made only in memory does not pass for a saved one.
  std::vector<Draw> Stored() const { return store_->LoadHistory().history->DrawArchive; }
};

TEST_F(DrawingsWindowTest, ListsEveryDrawingNewestOrOldestFirst) {
  DrawingsWindow& window = Open();
  EXPECT_EQ(env.app.Dialog()->name, "Drawings");
  QTableWidget* table = window.Table();
  ASSERT_EQ(table->rowCount(), 364);
  EXPECT_EQ(table->item(0, DrawingsWindow::DateColumn)->text(), "Wednesday February 26, 1997");
  EXPECT_EQ(table->item(0, DrawingsWindow::NumbersColumn)->text(), "1 7 10 27 30");
  // This game has one drawing a day and no bonus numbers, so both columns would tell nothing.
  EXPECT_TRUE(table->isColumnHidden(DrawingsWindow::DrawingColumn));
  EXPECT_TRUE(table->isColumnHidden(DrawingsWindow::BonusColumn));
  // Entry 1 puts the oldest first; row and index are then the same, as the RowOf check shows.
  Child<QComboBox>(window, "order")->setCurrentIndex(1);
  EXPECT_EQ(table->item(0, DrawingsWindow::DateColumn)->text(), "Friday October 28, 1994");
  EXPECT_EQ(window.RowOf(363), 363);
}

TEST_F(DrawingsWindowTest, FindsADateInAnyShapeTheReaderTakesAndTheNearestDrawing) {
  DrawingsWindow& window = Open();
  // One search by date: the text typed, the drawing that has to be chosen, and the exact message.
  struct Search {
    const char* typed;
    int index;  // the drawing chosen
    QString said;
  };
  const int friday = 361;  // Friday February 21, 1997
  // The first two shapes name the same day. February 22 has no drawing and is one day after
  // drawing 361, so that one is chosen; a date before the whole history leads to drawing 0.
  const Search searches[] = {
      {"Fri 2/21/97", friday, "The drawing of Friday February 21, 1997."},
      {"1997-02-21", friday, "The drawing of Friday February 21, 1997."},
      {"Feb 22, 1997", friday,
       "No drawing on 1997-02-22; the nearest is Friday February 21, 1997."},
      {"1990-01-01", 0, "No drawing on 1990-01-01; the nearest is Friday October 28, 1994."},
  };
  for (const Search& search : searches) {
    SCOPED_TRACE(search.typed);
    Child<QLineEdit>(window, "findDate")->setText(search.typed);
    Child<QPushButton>(window, "goToDate")->click();
    EXPECT_EQ(window.ChosenDrawings(), std::vector<int>{search.index});
    EXPECT_EQ(window.Message(), search.said);
  }
  // Read month first, 28 is no month, so the date is refused. The choice is still drawing 0, left
  // by the last search of the table above.
  Child<QLineEdit>(window, "findDate")->setText("28/02/1997");
  Child<QPushButton>(window, "goToDate")->click();
  EXPECT_TRUE(window.Message().contains("slashed dates are read month first"))
      << window.Message().toStdString();
  EXPECT_EQ(window.ChosenDrawings(), std::vector<int>{0}) << "the choice stays";
}

TEST_F(DrawingsWindowTest, FindsTheDrawingsHoldingTheNumbersTyped) {
  DrawingsWindow& window = Open();
  Child<QLineEdit>(window, "findNumbers")->setText("7 27");
  int holding = 0;
  // Counts the matches straight from the archive, to have a figure that does not come from the
  // window's search.
  for (const Draw& draw : env.state.History.DrawArchive)
    holding += draw.Contains(7) && draw.Contains(27) ? 1 : 0;
  // More than one match is needed for the plural wording expected in the message.
  ASSERT_GT(holding, 1);
  EXPECT_EQ(window.Message(), QString::number(holding) + " drawings hold 7 and 27.");
  int shown = 0;
  for (int row = 0; row < window.Table()->rowCount(); ++row) {
    // The search hides the rows that don't match and leaves them in the table, so rowCount alone
    // would not show its result.
    if (window.Table()->isRowHidden(row)) continue;
    ++shown;
    // Split into whole numbers, so that the 7 in 17 or 27 is not taken for the number 7.
    const QStringList numbers =
        window.Table()->item(row, DrawingsWindow::NumbersColumn)->text().split(' ');
    EXPECT_TRUE(numbers.contains("7") && numbers.contains("27"));
  }
  EXPECT_EQ(shown, holding);
  // No key or button follows the typing: the search runs as the text changes, and clearing the
  // field brings the rows back.
  Child<QLineEdit>(window, "findNumbers")->setText("7 31");
  EXPECT_TRUE(window.Message().startsWith("\"31\" is no number of 1..30"));
  Child<QLineEdit>(window, "findNumbers")->clear();
  EXPECT_FALSE(window.Table()->isRowHidden(5));
}

TEST_F(DrawingsWindowTest, ACorrectionIsSavedToTheStoreAsDataEntrySavesIt) {
  DrawingsWindow& window = Open();
  // Typed out of order and with commas; the cell is rewritten in ascending order with spaces.
  Correct(window, 100, "30, 1, 2, 3, 4");
  EXPECT_EQ(Cell(window, 100, DrawingsWindow::NumbersColumn), "1 2 3 4 30");
  EXPECT_TRUE(window.Message().startsWith("Saved the drawing of "))
      << window.Message().toStdString();
  std::vector<Draw> expected = EmbeddedHistory().DrawArchive;
  expected[100] = Draw{{1, 2, 3, 4, 30}};
  // The whole archive is compared, not just drawing 100, so a change to a neighbour would show
  // too.
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(env.state.History.DrawArchive, expected);
  EXPECT_EQ(env.Main().Title(), MainTitle(env.state.History));
  // The store's own checks stay: a store changed by another program since it was read.
  {
    // A second connection changes drawing 5 behind the window's back, which makes the history the
    // window holds out of date.
    auto other = SqliteDrawStore::Open(storePath().string());
    ASSERT_TRUE(other.store) << other.error;
    // SaveDraw returns an error if there is one, so false means that it was saved.
    ASSERT_FALSE(other.store->SaveDraw(5, Draw{{5, 6, 7, 8, 9}}));
  }
  // Taken after the other connection's change, so the comparison below covers the refused
  // correction alone.
  const std::string before = FileBytes(storePath());
  const QString was = Cell(window, 6, DrawingsWindow::NumbersColumn);
  // Drawing 6 itself was not changed by the other program, yet its correction is refused: one
  // difference anywhere in the history, here in drawing 5, is enough.
  Correct(window, 6, "5 6 7 8 10");
  EXPECT_EQ(Cell(window, 6, DrawingsWindow::NumbersColumn), was);
  EXPECT_TRUE(window.Message().contains("is left as it was.")) << window.Message().toStdString();
  EXPECT_TRUE(window.Message().endsWith("Nothing was saved.")) << window.Message().toStdString();
  EXPECT_EQ(FileBytes(storePath()), before);
}

TEST_F(DrawingsWindowTest, ACorrectionSaysWhatItDidForTheTicketsPlayedForIt) {
  {
    // In a block of its own, so that the ticket table is closed before the window opens.
    auto opened =
        TicketTable::Open(storePath().string(), LittleLotto(), TicketTable::Access::ReadWrite);
    ASSERT_TRUE(opened.table) << opened.error;
    // A ticket for drawing 100 alone. After the correction to 1 2 3 4 29 it shares 1, 2, 3 and 4
    // with the draw, hence the four matched numbers.
    std::vector<Ticket> tickets{Ticket{0, "Office", Draw{{1, 2, 3, 4, 30}}, 100, 1}};
    ASSERT_FALSE(opened.table->Add(tickets));
  }
  DrawingsWindow& window = Open();
  Correct(window, 100, "1 2 3 4 29");
  EXPECT_TRUE(window.Message().contains("matched 4 numbers")) << window.Message().toStdString();
}

// Builds its store without the fixture, since the lock has to be taken before the history is
// opened for saving. OpenHistory still succeeds then; the lock is met only when the correction is
// saved.
TEST(DrawingsWindowLock, ACorrectionWhileAnotherProgramHoldsTheStoreIsRefusedAndSaysWho) {
  ScratchHome home;
  home.Enter();
  const fs::path path = home / "history.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(path.string(), EmbeddedHistory()).store);
  // Stands for the other program. It is held by this very process, so the message names the test's
  // own executable.
  StoreLock other(path.string());
  ASSERT_EQ(other.Acquire(), StoreLock::Result::Acquired);
  OpenedHistory opened = OpenHistory(path.string(), HistoryUse::Save);
  ASSERT_TRUE(opened.store) << opened.error;
  GuiTestEnvironment env;
  env.state.History = *opened.history;
  env.state.Store = opened.store.get();
  const std::string before = FileBytes(path);
  {
    // The block ends the window's life before the file is compared and the store is taken away
    // from env.state.
    DrawingsWindow window(env.state, {});
    window.Table()->item(window.RowOf(100), DrawingsWindow::NumbersColumn)->setText("1 2 3 4 5");
    EXPECT_TRUE(window.Message().contains(": it is in use by app_DrawingsWindowTest, process "))
        << window.Message().toStdString();
    EXPECT_TRUE(window.Message().endsWith("Nothing was saved.")) << window.Message().toStdString();
    // The numbers before the correction, joined by spaces as the cell shows them.
    QStringList was;
    for (auto n : EmbeddedHistory().DrawArchive[100].Numbers()) was << QString::number(n);
    EXPECT_EQ(window.Table()->item(window.RowOf(100), DrawingsWindow::NumbersColumn)->text(),
              was.join(' '));
  }
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(env.state.History.DrawArchive, EmbeddedHistory().DrawArchive);
  // env.state only borrows the store, which belongs to opened; the pointer is dropped before
  // either is destroyed.
  env.state.Store = nullptr;
}

TEST_F(DrawingsWindowTest, ARefusedCorrectionNamesWhyAndLeavesTheRowAsItWas) {
  DrawingsWindow& window = Open();
  // A text typed over the numbers and a part of the message that has to explain its refusal.
  struct Refusal {
    QString typed;
    QString why;
  };
  // One case each for a number out of range, too few numbers, a repeated number and a minus sign.
  // The dash in "-5" follows a space, so it belongs to the number and does not separate two.
  const Refusal refusals[] = {
      {"1 2 3 4 31", "number 5 is \"31\", expected a whole number from 1 to 30"},
      {"1 2 3 4", "hold 4 numbers, expected five"},
      {"1 2 3 4 4", "the number 4 appears more than once"},
      {"1 2 3 4 -5", "number 5 is \"-5\""},
  };
  const std::string before = FileBytes(storePath());
  const QString was = Cell(window, 200, DrawingsWindow::NumbersColumn);
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.typed.toStdString());
    Correct(window, 200, refusal.typed);
    EXPECT_EQ(Cell(window, 200, DrawingsWindow::NumbersColumn), was);
    EXPECT_TRUE(window.Message().contains(refusal.why)) << window.Message().toStdString();
  }
  // Without a store even a correct set of numbers is refused, and the row gets its old text back.
  env.state.Store = nullptr;
  Correct(window, 200, "1 2 3 4 5");
  EXPECT_TRUE(window.Message().contains("this run has no draw store"));
  EXPECT_EQ(Cell(window, 200, DrawingsWindow::NumbersColumn), was);
  // One comparison after all the attempts, with and without a store: not one of them may have
  // written to the file or changed the history in memory.
  EXPECT_EQ(FileBytes(storePath()), before);
  EXPECT_EQ(env.state.History.DrawArchive, EmbeddedHistory().DrawArchive);
}

TEST_F(DrawingsWindowTest, TheLastDrawingIsRemovedOnlyWhenTheQuestionIsAnsweredSo) {
  DrawingsWindow& window = Open();
  // The question is a widget inside the window, not a prompt of env.app, so the test answers it by
  // clicking its buttons.
  QWidget* question = Child<QWidget>(window, "removeQuestion");
  Child<QPushButton>(window, "removeLast")->click();
  EXPECT_TRUE(question->isVisible());
  EXPECT_EQ(Child<QLabel>(window, "removeText")->text(),
            "Remove the last drawing, Wednesday February 26, 1997 (1, 7, 10, 27, 30), from the "
            "history?");
  // Keeping the drawing closes the question and leaves all 364 in the store.
  Child<QPushButton>(window, "removeKeep")->click();
  EXPECT_FALSE(question->isVisible());
  EXPECT_EQ(Stored().size(), 364u);

  Child<QPushButton>(window, "removeLast")->click();
  Child<QPushButton>(window, "removeConfirm")->click();
  // The store, the history in memory and the table each have to lose the drawing.
  EXPECT_EQ(Stored().size(), 363u);
  EXPECT_EQ(env.state.History.DrawCount, 363);
  EXPECT_EQ(window.Table()->rowCount(), 363);
  EXPECT_EQ(window.Message(), "Removed the drawing of Wednesday February 26, 1997.");

  // The store's journal keeps the drawing removed: "Undo Last Import" puts it back.
  window.reject();
  ASSERT_TRUE(env.Menu(Command::UndoLastImport));
  ASSERT_TRUE(env.app.PendingPrompt().has_value());
  EXPECT_NE(env.app.PendingPrompt()->text.find("removed in the Drawings window"), std::string::npos)
      << env.app.PendingPrompt()->text;
  // Choice 0 confirms the undo; no path is needed, as the prompt asks for no file.
  ASSERT_TRUE(env.app.AnswerPrompt({0, {}}));
  EXPECT_EQ(Stored(), EmbeddedHistory().DrawArchive);
  EXPECT_EQ(env.state.History.DrawCount, 364);
}

TEST_F(DrawingsWindowTest, TheChosenRowsAreCopiedAndExportedAsCsvTheReaderReadsBack) {
  DrawingsWindow& window = Open();
  QTableWidget* table = window.Table();
  table->selectRow(window.RowOf(10));
  // Adds a second row to the selection, where selectRow would have replaced the first. Drawing 11
  // between them stays out.
  table->selectionModel()->select(table->model()->index(window.RowOf(12), 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Ascending by index, although the table shows drawing 12 above drawing 10.
  ASSERT_EQ(window.ChosenDrawings(), (std::vector<int>{10, 12}));
  window.CopyChosen();
  const std::string copied = QApplication::clipboard()->text().toStdString();
  // The reader that takes results files has to accept the copied text and find the same drawings
  // in it.
  const ResultsRead read = ReadResults(copied, "copied");
  EXPECT_EQ(read.rows.size(), 2u) << copied;
  // Fatal, unlike the count above, because the next lines index into the rows.
  ASSERT_FALSE(read.rows.empty());
  EXPECT_EQ(read.rows[0].index, 10);
  EXPECT_TRUE(read.rows[0].draw == EmbeddedHistory().DrawArchive[10]);

  const fs::path exported = dir_ / "chosen.csv";
  // ExportChosen returns an error text or nothing, so false means that the file was written. Its
  // bytes have to equal the copied text.
  ASSERT_FALSE(window.ExportChosen(exported.string()));
  EXPECT_EQ(FileBytes(exported), copied);
  table->clearSelection();
  // With nothing selected the export is refused and the returned text says what to do.
  EXPECT_EQ(*window.ExportChosen(exported.string()), "Choose the drawings to export first.");
}

TEST_F(DrawingsWindowTest, WorksFromTheKeyboard) {
  DrawingsWindow& window = Open();
  QTableWidget* table = window.Table();
  // The table has the focus as soon as the window opens, so no click is needed before the first
  // key.
  EXPECT_EQ(window.focusWidget(), table);
  // Down moves from the newest drawing, 363 in row 0, to 362 in row 1, the one corrected below.
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Return);
  // Return opens the cell's editor, which Qt creates as a child of the table's viewport.
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selects the old numbers so that the typing replaces them.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "2 4 6 8 10");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(Stored()[362], (Draw{{2, 4, 6, 8, 10}})) << window.Message().toStdString();

  // Ctrl+F moves the focus to the date field. Return there chooses the drawing and gives the focus
  // back to the table, so Ctrl+C next copies the row and not the typed date.
  QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
  QLineEdit* date = Child<QLineEdit>(window, "findDate");
  EXPECT_EQ(window.focusWidget(), date);
  QTest::keyClicks(date, "10/31/1994");
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(window.ChosenDrawings(), std::vector<int>{1});
  EXPECT_EQ(window.focusWidget(), table);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(window.Message(), "Copied 1 drawing as CSV.");
  // Escape closes the window, after which env.app has no dialog open.
  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_FALSE(env.app.Dialog().has_value());
}

TEST_F(DrawingsWindowTest, KeepsTheSizeItWasLeftAt) {
  {
    DrawingsWindow window(env.state, {});
    window.show();
    window.resize(720, 610);
    // Closing the window is what stores its size. The block then destroys it, so the second window
    // can know the size only from the settings.
    window.reject();
  }
  DrawingsWindow again(env.state, {});
  EXPECT_EQ(again.size(), QSize(720, 610));
  // Shows that the settings went to the test's own folder, through the variable set in SetUp.
  EXPECT_TRUE(fs::exists(dir_ / "config" / "drawlens" / "drawlens.conf"));
}

// Runs the same steps for each test game, as the columns shown and the numbers in a draw depend on
// the game.
TEST_F(DrawingsWindowTest, ShowsAndCorrectsTheDrawingsOfEveryGame) {
  for (const Game& game : TestGames()) {
    SCOPED_TRACE(game.id);
    // Twenty drawings whose first is number 37 of the game's calendar, so row and calendar
    // positions differ: drawing 0 of the history bears the name of drawing 37.
    const DrawHistory history = TestHistoryOf(game, 20, 37, 2);
    UseStore(history);
    DrawingsWindow window(env.state, {});
    EXPECT_EQ(window.Table()->rowCount(), 20);
    EXPECT_EQ(window.Table()->isColumnHidden(DrawingsWindow::BonusColumn), game.bonusNumbers == 0);
    // The column naming the drawing is shown only where the game's first period lists more than
    // one.
    const bool several = game.periods.front().drawings.size() > 1;
    EXPECT_EQ(window.Table()->isColumnHidden(DrawingsWindow::DrawingColumn), !several);
    if (several) {
      EXPECT_EQ(window.Table()->item(window.RowOf(0), DrawingsWindow::DrawingColumn)->text(),
                QString::fromStdString(CalendarOf(history).DrawingName(37)));
    }
    // Seeded from the game, so each run corrects to the same draw and a failure can be repeated.
    std::mt19937 random(game.of);
    const Draw draw = RandomDrawOf(game, random);
    QString numbers, bonus;
    for (auto n : draw.Numbers()) numbers += QString::number(n) + " ";
    for (auto b : draw.Bonus()) bonus += QString::number(b) + " ";
    // Two edits, the bonus first. Only after the second does the row hold the whole new draw, so
    // the store is checked after both. A game without bonus numbers gets an empty text here.
    window.Table()->item(window.RowOf(3), DrawingsWindow::BonusColumn)->setText(bonus);
    window.Table()->item(window.RowOf(3), DrawingsWindow::NumbersColumn)->setText(numbers);
    EXPECT_TRUE(Stored()[3] == draw) << window.Message().toStdString();
    EXPECT_TRUE(env.state.History.DrawArchive[3] == draw);
    // The comma operator runs selectRow before the lambda, so the row is already chosen when it is
    // copied.
    const std::string copied = (window.Table()->selectRow(window.RowOf(3)), [&] {
      window.CopyChosen();
      return QApplication::clipboard()->text().toStdString();
    }());
    // Read with this history's own calendar, because dates and drawings differ from game to game.
    const ResultsRead read = ReadResults(copied, "copied", CalendarOf(env.state.History));
    ASSERT_EQ(read.rows.size(), 1u) << ProblemsText(read) << copied;
    EXPECT_TRUE(read.rows[0].draw == draw);
  }
}

}  // namespace
