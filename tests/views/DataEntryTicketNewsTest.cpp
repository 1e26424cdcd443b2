// A drawing entered by hand is checked against the tickets played for it, and
// the program says what they matched; without tickets it says nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include <QLabel>

#include "analysis/TicketResults.h"
#include "app/Commands.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "store/TicketTable.h"
#include "tests/support/GuiStoreTest.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"
#include "tests/views/DateViewsFixture.h"
#include "window/WindowFrame.h"

using namespace date_views;

namespace {

Point CellOf(int n) {
  return {41 * ((n - 1) / 7) + 90, 39 * ((n - 1) % 7) + 155};
}

class DataEntryTicketNewsTest : public GuiStoreTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(MakeStore(EmbeddedHistory())); }
  void Keep(std::vector<Ticket> tickets) {
    ASSERT_EQ(TicketTable::Open(storePath().string(), LittleLotto(), TicketTable::Access::ReadWrite)
                  .table->Add(tickets),
              std::nullopt);
  }
  // Enters 3 8 17 22 29 as the next drawing, 364.
  void SaveNext() {
    ASSERT_TRUE(env.Click(DataEntryButton));
    ASSERT_TRUE(env.Click(1022));
    ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
    for (int n : {29, 3, 17, 8, 22}) env.MouseDown(CellOf(n).x, CellOf(n).y);
    ASSERT_TRUE(env.Click(Command::SaveEntry));
    ASSERT_EQ(env.state.History.DrawCount, 365);
  }
};

TEST_F(DataEntryTicketNewsTest, TheDrawingSavedSaysWhatTheTicketsPlayedForItMatched) {
  Keep({{0, "", MakeDraw(3, 8, 17, 22, 29), 364, 0},
        {0, "", MakeDraw(3, 8, 17, 1, 2), 360, 10},
        {0, "", MakeDraw(3, 8, 17, 1, 2), 364, 1},
        {0, "", MakeDraw(3, 8, 17, 22, 29), 0, 300}});
  SaveNext();
  ASSERT_TRUE(env.app.PendingPrompt());
  EXPECT_EQ(env.app.PendingPrompt()->kind, UserPrompt::Kind::Message);
  EXPECT_EQ(env.app.PendingPrompt()->text,
            "1 ticket matched 5 numbers on Friday February 28, 1997.\n"
            "2 tickets matched 3 numbers on Friday February 28, 1997.");
  EXPECT_EQ(DrawingDateText(env.state.History, 364), "Friday February 28, 1997");
}

TEST_F(DataEntryTicketNewsTest, WithoutTicketsTheSaveSaysNothing) {
  SaveNext();
  EXPECT_FALSE(env.app.PendingPrompt());
}

// The main window's status line follows the drawing saved, as it follows an import.
TEST_F(DataEntryTicketNewsTest, TheStatusLineCountsTheDrawingSaved) {
  SaveNext();
  const auto* line = env.Main().Frame()->findChild<QLabel*>("historyStatus");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->text().startsWith("365 drawings, the last Friday February 28, 1997"))
      << line->text().toStdString();
}

}  // namespace
