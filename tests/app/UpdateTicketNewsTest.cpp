// An update from the Data popup checks the tickets played for the drawings it
// brought and says what they matched in its message; the tickets stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/MyTicketsStore.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "store/TicketTable.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

TEST(UpdateTicketNews, AnUpdateSaysWhatTheTicketsPlayedForItsDrawingsMatchedAndKeepsThem) {
  GuiTestEnvironment env;
  ScratchDir dir;
  const fs::path path = dir / "history.sqlite";
  const DrawHistory stored = HistoryFromArchive(ConsecutiveDraws(300, 5));
  const DrawHistory later = HistoryFromArchive(ConsecutiveDraws(301, 5));
  SqliteDrawStore::Opened made = SqliteDrawStore::Create(path.string(), stored);
  ASSERT_TRUE(made.store) << made.error;
  env.state.History = stored;
  env.state.Store = made.store.get();
  ASSERT_EQ(AddTicketsToStore(env.state, {later.DrawArchive[300]}, "Next"), std::nullopt);
  std::ofstream(dir / "later.csv") << WriteHistoryCsv(later);

  ASSERT_TRUE(env.Menu(Command::UpdateFromResults));
  ASSERT_TRUE(env.app.AnswerPrompt({0, (dir / "later.csv").string()}));
  ASSERT_TRUE(env.app.AnswerPrompt({0, {}}));
  ASSERT_TRUE(env.app.PendingPrompt());
  const std::string text = env.app.PendingPrompt()->text;
  EXPECT_NE(text.find("\n1 ticket matched 5 numbers on "), std::string::npos) << text;
  EXPECT_EQ(env.state.History.DrawCount, 301);
  const KeptTickets kept = ReadKeptTickets(path.string(), LittleLotto());
  ASSERT_EQ(kept.tickets.size(), 1u);
  EXPECT_EQ(kept.tickets[0].name, "Next");
  EXPECT_EQ(kept.tickets[0].from, 300);
}

}  // namespace
