// `drawlens tickets` and `report tickets` as a script sees them: tickets kept in
// the game's store across runs and updates, and what an update says of them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

#include "analysis/TicketResults.h"
#include "app/ReportJson.h"
#include "app/StoreLock.h"
#include "cli/ExitStatus.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/cli/GamesFixture.h"
#include "tests/support/SqlOnFile.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

std::string IsoDateOfDraw(const DrawHistory& history, int index) {
  return IsoDateOfArchiveDraw(history, index);
}
std::string DrawnDateText(const DrawHistory& history, int index) {
  return DrawingDateText(history, history.Origin + index);
}

class TicketsCommandTest : public GamesHome {
 protected:
  void SetUp() override {
    fs::create_directories(Folder());
    ASSERT_TRUE(SqliteDrawStore::Create(store_.string(), HistoryFromArchive(Archive(300))).store);
  }
  QJsonArray Tickets(std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"report", "tickets"});
    return Json(args).value("Tickets").toArray();
  }
  fs::path store_ = Folder() / "history.sqlite";
};

TEST_F(TicketsCommandTest, ATicketTypedInAnyOfItsThreeShapesIsKeptWithAStableId) {
  Run({"tickets", "add", "--numbers", "3 9 14 22 29", "--name", "Blanks"});
  Run({"tickets", "add", "--numbers", "29-22-14-9-3"});
  Run({"tickets", "add", "--numbers", "3,9,14,22,29", "--from", "1997-06-30", "--drawings", "4"});
  const QJsonArray tickets = Tickets();
  ASSERT_EQ(tickets.size(), 3);
  for (const auto& ticket : tickets)
    EXPECT_EQ(ticket.toObject().value("Numbers").toArray(), (QJsonArray{3, 9, 14, 22, 29}));
  EXPECT_EQ(tickets[0].toObject().value("Name").toString(), "Blanks");
  EXPECT_EQ(tickets[2].toObject().value("From").toString(), "1997-06-30");
  EXPECT_EQ(tickets[2].toObject().value("Drawings").toInt(), 4);
  EXPECT_TRUE(tickets[0].toObject().value("Drawings").isNull());
  const qint64 second = tickets[1].toObject().value("Id").toInteger();

  Run({"tickets", "remove", std::to_string(tickets[0].toObject().value("Id").toInteger())});
  Run({"tickets", "add", "--numbers", "1 2 3 4 5"});
  const QJsonArray after = Tickets();
  ASSERT_EQ(after.size(), 3);
  EXPECT_EQ(after[0].toObject().value("Id").toInteger(), second);
  EXPECT_GT(after[2].toObject().value("Id").toInteger(),
            tickets[2].toObject().value("Id").toInteger());
  const std::string list = Drawlens({"tickets", "list"}).out;
  EXPECT_NE(list.find(std::to_string(second) + ": 3 9 14 22 29, from "), std::string::npos) << list;
}

// The one way out of a ticket another program damaged is to remove it; the
// others need not all be sound for that.
TEST_F(TicketsCommandTest, ADamagedTicketCanBeRemoved) {
  Run({"tickets", "add", "--numbers", "3 9 14 22 29"});
  Run({"tickets", "add", "--numbers", "1 2 3 4 5"});
  Sql(store_, "UPDATE tickets SET numbers = '1 2 x' WHERE id = 1");
  EXPECT_NE(Drawlens({"tickets", "list"}).exitCode, 0);
  Run({"tickets", "remove", "1"});
  const QJsonArray tickets = Tickets();
  ASSERT_EQ(tickets.size(), 1);
  EXPECT_EQ(tickets[0].toObject().value("Id").toInteger(), 2);
  const ProgramRun missing = Drawlens({"tickets", "remove", "1"});
  EXPECT_EQ(missing.exitCode, ExitStatus::WrongCommandLine);
  EXPECT_NE(missing.err.find("holds no ticket 1 (tickets list gives them)."), std::string::npos)
      << missing.err;
}

TEST_F(TicketsCommandTest, ATicketPlayedForPastDrawingsHasAResultForEachOfThem) {
  const DrawHistory history = HistoryFromArchive(Archive(300));
  const Draw drawn = history.DrawArchive[297];
  const std::string numbers = NumbersText(drawn);
  Run({"tickets", "add", "--numbers", numbers, "--from", IsoDateOfDraw(history, 296), "--drawings",
       "3"});
  const QJsonArray results = Tickets()[0].toObject().value("Results").toArray();
  ASSERT_EQ(results.size(), 3);
  EXPECT_EQ(results[1].toObject().value("Date").toString().toStdString(),
            IsoDateOfDraw(history, 297));
  EXPECT_EQ(results[1].toObject().value("Matches").toInt(), 5);
  EXPECT_EQ(results[1].toObject().value("Bonus").toInt(), 0);
}

TEST_F(TicketsCommandTest, AnUpdateThatBringsADrawingSaysWhatTheTicketsPlayedForItMatched) {
  const DrawHistory longer = HistoryFromArchive(Archive(302));
  const Draw next = longer.DrawArchive[300];
  // Played for the next drawing on: the whole drawing, and twice three of its numbers.
  Run({"tickets", "add", "--numbers", NumbersText(next)});
  std::string three;
  for (int k = 0; k < 3; ++k) three += std::to_string(next.numbers[k]) + " ";
  int others = 0;
  for (int n = 1; n <= 30 && others < 2; ++n)
    if (!next.Contains(n)) {
      three += std::to_string(n) + (others++ == 0 ? " " : "");
    }
  Run({"tickets", "add", "--numbers", three});
  Run({"tickets", "add", "--numbers", three, "--name", "again"});
  // And one played only before: it is not checked.
  Run({"tickets", "add", "--numbers", NumbersText(next), "--from", IsoDateOfDraw(longer, 10),
       "--drawings", "1"});
  const fs::path file = home_ / "results.csv";
  std::ofstream(file) << WriteHistoryCsv(longer);
  const ProgramRun run = Drawlens({"import", "--update", file.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string date = DrawnDateText(longer, 300);
  EXPECT_NE(run.out.find("\n1 ticket matched 5 numbers on " + date + ".\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n2 tickets matched 3 numbers on " + date + ".\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" on " + DrawnDateText(longer, 301) + "."), std::string::npos) << run.out;
  // The tickets are still there after the update.
  EXPECT_EQ(Tickets().size(), 4);
}

TEST_F(TicketsCommandTest, AnUpdateSaysNothingOfTicketsWhenThereAreNone) {
  const fs::path file = home_ / "results.csv";
  std::ofstream(file) << WriteHistoryCsv(HistoryFromArchive(Archive(301)));
  const ProgramRun run = Drawlens({"import", "--update", file.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.find("ticket"), std::string::npos) << run.out;
}

TEST_F(TicketsCommandTest, ExportedTicketsImportAsTheSameTicketsWithNewIds) {
  Run({"tickets", "add", "--numbers", "3 9 14 22 29", "--name", "Comma, \"quoted\""});
  Run({"tickets", "add", "--numbers", "1 2 3 4 5", "--from", "1997-01-01", "--drawings", "2"});
  const ProgramRun out = Drawlens({"tickets", "export"});
  ASSERT_EQ(out.exitCode, 0) << out.err;
  EXPECT_EQ(out.out.substr(0, out.out.find('\n')), "Id,Name,Numbers,Bonus,From,Drawings");
  const fs::path file = home_ / "tickets.csv";
  Run({"tickets", "export", file.string()});
  Run({"tickets", "import", file.string()});
  const QJsonArray tickets = Tickets();
  ASSERT_EQ(tickets.size(), 4);
  for (int i = 0; i < 2; ++i) {
    QJsonObject first = tickets[i].toObject();
    QJsonObject again = tickets[i + 2].toObject();
    EXPECT_NE(first.take("Id"), again.take("Id"));
    EXPECT_EQ(first, again);
  }
  EXPECT_EQ(tickets[0].toObject().value("Name").toString(), "Comma, \"quoted\"");
  // A file of numbers alone, a ticket a line, in any of the three shapes.
  std::ofstream(home_ / "plain.txt") << "1 2 3 4 6\n1-2-3-4-7\n\n1,2,3,4,8\n";
  Run({"tickets", "import", (home_ / "plain.txt").string()});
  EXPECT_EQ(Tickets().size(), 7);
}

TEST_F(TicketsCommandTest, ATicketOfAGameWithABonusPoolKeepsItsBonus) {
  Run(AddTestGames[2]);
  const Game game = TestGames()[3];
  ASSERT_TRUE(
      SqliteDrawStore::Create((Folder() / "five-of-69.sqlite").string(), TestHistoryOf(game, 20, 0))
          .store);
  Run({"tickets", "add", "--game", "five-of-69", "--numbers", "1 2 3 68 69", "--bonus", "26"});
  const ProgramRun wrong = Drawlens(
      {"tickets", "add", "--game", "five-of-69", "--numbers", "1 2 3 68 69", "--bonus", "27"});
  EXPECT_EQ(wrong.exitCode, ExitStatus::WrongCommandLine);
  EXPECT_NE(wrong.err.find("the bonus numbers: 27 is not one of 1..26"), std::string::npos)
      << wrong.err;
  const QJsonArray tickets = Tickets({"--game", "five-of-69"});
  ASSERT_EQ(tickets.size(), 1);
  EXPECT_EQ(tickets[0].toObject().value("Bonus").toArray(), QJsonArray{26});
  EXPECT_TRUE(Tickets().isEmpty());  // Little Lotto's store has none
}

TEST_F(TicketsCommandTest, ATicketOfADrawingOfADayOfSeveralKeepsItsDrawingThroughACsvFile) {
  Run(AddTestGames[1]);
  ASSERT_TRUE(SqliteDrawStore::Create((Folder() / "five-of-45.sqlite").string(),
                                      TestHistoryOf(TestGames()[2], 20, 0))
                  .store);
  Run({"tickets", "add", "--game", "five-of-45", "--numbers", "1 2 3 4 5", "--from",
       "2016-01-02 Evening", "--drawings", "3"});
  const ProgramRun night = Drawlens({"tickets", "add", "--game", "five-of-45", "--numbers",
                                     "1 2 3 4 5", "--from", "2016-01-02 Night"});
  EXPECT_EQ(night.exitCode, ExitStatus::WrongCommandLine) << night.err;
  const fs::path file = home_ / "daily.csv";
  Run({"tickets", "export", "--game", "five-of-45", file.string()});
  Run({"tickets", "import", "--game", "five-of-45", file.string()});
  const QJsonArray tickets = Tickets({"--game", "five-of-45"});
  ASSERT_EQ(tickets.size(), 2);
  for (const auto& ticket : tickets) {
    EXPECT_EQ(ticket.toObject().value("From").toString(), "2016-01-02 Evening");
    const QJsonArray results = ticket.toObject().value("Results").toArray();
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[1].toObject().value("Date").toString(), "2016-01-03 Midday");
  }
}

TEST_F(TicketsCommandTest, AStoreARunningDrawlensHoldsIsOnlyReadAndNotWritten) {
  Run({"tickets", "add", "--numbers", "1 2 3 4 5"});
  home_.Enter();
  StoreLock held(store_.string());
  ASSERT_EQ(held.Acquire(), StoreLock::Result::Acquired);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"tickets", "add", "--numbers", "1 2 3 4 6"},
        std::vector<std::string>{"tickets", "remove", "1"}}) {
    const ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, ExitStatus::StoreInUse) << run.err;
    EXPECT_NE(run.err.find(store_.string() + " now: it is in use by "), std::string::npos)
        << run.err;
  }
  const ProgramRun list = Drawlens({"tickets", "list"});
  EXPECT_EQ(list.exitCode, ExitStatus::Done) << list.err;
  EXPECT_NE(list.out.find(": 1 2 3 4 5, from "), std::string::npos) << list.out;
}

struct Refusal {
  std::vector<std::string> args;
  int status;
  const char* says;
};

TEST_F(TicketsCommandTest, EachRefusalHasItsExitStatusAndSaysWhy) {
  std::ofstream(home_ / "history.csv") << WriteHistoryCsv(HistoryFromArchive(Archive(30)));
  std::ofstream(home_ / "bad.csv") << "Id,Name,Numbers,Bonus,From,Drawings\n1,,1 2 3,,,\n";
  const std::string csv = (home_ / "history.csv").string();
  const std::string bad = (home_ / "bad.csv").string();
  const Refusal refusals[] = {
      {{"tickets"}, ExitStatus::WrongCommandLine, "no action given"},
      {{"tickets", "buy"}, ExitStatus::WrongCommandLine, "unknown action 'buy'"},
      {{"tickets", "add"}, ExitStatus::WrongCommandLine, "add needs --numbers LIST"},
      {{"tickets", "add", "--numbers", "1 2 3 4 31"},
       ExitStatus::WrongCommandLine,
       "31 is not one of 1..30"},
      {{"tickets", "add", "--numbers", "1 2 3 4 5", "--from", "30/6/1997"},
       ExitStatus::WrongCommandLine,
       "--from must be a date YYYY-MM-DD"},
      {{"tickets", "add", "--numbers", "1 2 3 4 5", "--drawings", "0"},
       ExitStatus::WrongCommandLine,
       "--drawings must be a count"},
      {{"tickets", "list", "--numbers", "1"},
       ExitStatus::WrongCommandLine,
       "list takes no --numbers"},
      {{"tickets", "remove"}, ExitStatus::WrongCommandLine, "remove takes one argument"},
      {{"tickets", "remove", "77"}, ExitStatus::WrongCommandLine, "holds no ticket 77"},
      {{"tickets", "import", bad}, ExitStatus::FileRefused, "line 2: the numbers: 2 more"},
      {{"tickets", "import", (home_ / "none.csv").string()},
       ExitStatus::ReadOrWriteFailed,
       "none.csv"},
      {{"tickets", "list", "--history", csv}, ExitStatus::FileRefused, "is a CSV history file"},
      {{"tickets", "list", "--game", "nothing"}, ExitStatus::WrongCommandLine, "nothing"},
  };
  for (const Refusal& refusal : refusals) {
    const ProgramRun run = Drawlens(refusal.args);
    EXPECT_EQ(run.exitCode, refusal.status) << refusal.args.back() << ": " << run.err;
    EXPECT_NE(run.err.find(refusal.says), std::string::npos) << run.err;
  }
  EXPECT_TRUE(Tickets().isEmpty());
  const ProgramRun help = Drawlens({"tickets", "--help"});
  EXPECT_EQ(help.exitCode, ExitStatus::Done);
  EXPECT_NE(help.out.find("usage: drawlens tickets add --numbers LIST"), std::string::npos);
  EXPECT_NE(help.out.find("Exit status: 0 done"), std::string::npos);
}

}  // namespace
