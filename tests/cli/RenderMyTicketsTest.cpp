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

}  // namespace
