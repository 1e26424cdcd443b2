// My Tickets through `drawlens render`, as a script drives it: its widgets are
// reached by name, and a ticket added goes to the --history store.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/MyTicketsStore.h"
#include "store/EmbeddedHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"

namespace {

TEST(RenderMyTickets, SetAndPressAddATicketToTheStoreAndTheStateListsTheWidgets) {
  ScratchHome home;
  const std::string store = (home / "mine.sqlite").string();
  ASSERT_TRUE(SqliteDrawStore::Create(store, EmbeddedHistory()).store);
  const std::string state = (home / "state.json").string();
  const ProgramRun run =
      RunDrawlens(home, {"render", "--history", store, "--do", "menu 2004", "--do",
                         "set numbers 3-9-14-22-29", "--do", "set name Office pool", "--do",
                         "set drawings 4", "--do", "press add", "--state", state});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const KeptTickets kept = ReadKeptTickets(store, LittleLotto());
  ASSERT_EQ(kept.tickets.size(), 1u);
  EXPECT_EQ(kept.tickets[0].name, "Office pool");
  EXPECT_EQ(kept.tickets[0].drawings, 4);

  QFile file(QString::fromStdString(state));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject dialog = QJsonDocument::fromJson(file.readAll()).object()["dialog"].toObject();
  EXPECT_EQ(dialog["name"].toString(), "MyTickets");
  QStringList names;
  for (const auto& widget : dialog["widgets"].toArray())
    names << widget.toObject()["name"].toString();
  for (const char* name : {"tickets", "name", "numbers", "from", "drawings", "add", "change",
                           "remove", "import", "export", "print", "copy", "message", "close"})
    EXPECT_TRUE(names.contains(name)) << name << " in " << names.join(", ").toStdString();
}

// The wheel's and the filter's tickets reach the store by their "To My Tickets" button.
TEST(RenderMyTickets, TheWheelAndTheFilterKeepTheirTicketsInTheStore) {
  struct Case {
    std::vector<std::string> steps;
    size_t tickets;
  };
  const Case cases[] = {
      {{"menu 2005", "set numbers 1 2 3 4 5 6 7", "set guarantee 2/2", "press make",
        "press toMyTickets"},
       0},
      {{"menu 2006", "set sum 15-15", "press count", "set pickCount 1", "press pick",
        "press toMyTickets"},
       1},
  };
  for (const Case& test : cases) {
    ScratchHome home;
    const std::string store = (home / "mine.sqlite").string();
    ASSERT_TRUE(SqliteDrawStore::Create(store, EmbeddedHistory()).store);
    std::vector<std::string> args{"render", "--history", store};
    for (const std::string& step : test.steps) args.insert(args.end(), {"--do", step});
    const ProgramRun run = RunDrawlens(home, args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const KeptTickets kept = ReadKeptTickets(store, LittleLotto());
    if (test.tickets) {
      EXPECT_EQ(kept.tickets.size(), test.tickets) << test.steps[0];
    } else {
      EXPECT_GE(kept.tickets.size(), 2u) << test.steps[0];
    }
  }
}

}  // namespace
