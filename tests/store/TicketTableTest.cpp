// The player's tickets in a game's store: kept across a restart and an import,
// checked against the game's rules, with ids that stay.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "history/GameCalendar.h"
#include "store/DrawStore.h"
#include "store/SqliteDrawStore.h"
#include "store/SqliteStoreCheck.h"
#include "store/TicketTable.h"
#include "tests/support/GameParamName.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"
#include "tests/support/TestGames.h"

namespace {

constexpr int Origin = 5;
constexpr int Count = 40;

// A ticket of the game as a player would keep it; the bonus of the game's own pool when it has one.
Ticket TicketOf(const Game& game, unsigned seed, std::string name = {}, int from = 0,
                int drawings = 0) {
  std::mt19937 generator(seed);
  Draw numbers = RandomDrawOf(game, generator);
  if (game.bonusOf == 0) numbers.bonusCount = 0;
  return Ticket{0, std::move(name), numbers, from, drawings};
}

class TicketTableTest : public ::testing::TestWithParam<Game> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        SqliteDrawStore::Create(path_.string(), TestHistoryOf(game(), Count, Origin)).store);
  }
  const Game& game() const { return GetParam(); }
  std::unique_ptr<TicketTable> Open(TicketTable::Access access = TicketTable::Access::ReadWrite) {
    TicketTable::Opened opened = TicketTable::Open(path_.string(), game(), access);
    EXPECT_TRUE(opened.table) << opened.error;
    return std::move(opened.table);
  }
  std::vector<Ticket> Stored() {
    const TicketTable::Read read = Open(TicketTable::Access::ReadOnly)->Tickets();
    EXPECT_EQ(read.error, std::nullopt);
    return read.tickets;
  }

  ScratchDir dir_;
  std::filesystem::path path_ = dir_ / "game.sqlite";
};

TEST_P(TicketTableTest, AStoreWithoutTicketsHasNoneAndNoTableUntilTheFirstIsAdded) {
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(Query(path_, "SELECT count(*) FROM sqlite_schema WHERE name = 'tickets'"), "0");
}

TEST_P(TicketTableTest, TicketsSurviveARestartWithTheirIdsNamesAndDrawings) {
  const std::string version = Query(path_, "PRAGMA user_version");
  std::vector<Ticket> tickets = {TicketOf(game(), 1, "Birthdays", Origin + 3, 10),
                                 TicketOf(game(), 2, "", Origin, 0),
                                 TicketOf(game(), 3, "Ünïcode")};
  ASSERT_EQ(Open()->Add(tickets), std::nullopt);
  EXPECT_LT(tickets[0].id, tickets[1].id);
  EXPECT_LT(tickets[1].id, tickets[2].id);
  EXPECT_EQ(Stored(), tickets);
  // The store is still the draw store it was, of the same version.
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), version);
  const SqliteDrawStore::Opened reopened =
      SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadWrite, game());
  ASSERT_TRUE(reopened.store) << reopened.error;
  EXPECT_EQ(reopened.history->DrawCount, Count);
}

TEST_P(TicketTableTest, ARemovedTicketsIdIsNeverGivenAgainAndAChangeKeepsTheId) {
  std::vector<Ticket> tickets = {TicketOf(game(), 1), TicketOf(game(), 2)};
  auto table = Open();
  ASSERT_EQ(table->Add(tickets), std::nullopt);
  ASSERT_EQ(table->Remove(tickets[1].id), std::nullopt);
  EXPECT_TRUE(table->Remove(tickets[1].id));
  std::vector<Ticket> more = {TicketOf(game(), 3)};
  ASSERT_EQ(table->Add(more), std::nullopt);
  EXPECT_GT(more[0].id, tickets[1].id);

  Ticket changed = TicketOf(game(), 4, "changed", Origin + 1, 3);
  changed.id = tickets[0].id;
  ASSERT_EQ(table->Change(changed), std::nullopt);
  EXPECT_EQ(Stored(), (std::vector<Ticket>{changed, more[0]}));
  changed.id = 999;
  EXPECT_TRUE(table->Change(changed));
}

TEST_P(TicketTableTest, TicketsSurviveAnImportThatRewritesTheDraws) {
  std::vector<Ticket> tickets = {TicketOf(game(), 1, "kept")};
  ASSERT_EQ(Open()->Add(tickets), std::nullopt);
  SqliteDrawStore::Opened store =
      SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadWrite, game());
  ASSERT_TRUE(store.store) << store.error;
  ASSERT_EQ(store.store->ReplaceHistory(TestHistoryOf(game(), Count + 3, Origin, 9),
                                        ImportNote{"results.csv", "2027-01-02 10:00:00", "update"}),
            std::nullopt);
  EXPECT_EQ(Stored(), tickets);
  // And a ticket written meanwhile on another connection does not stop the next save.
  std::vector<Ticket> more = {TicketOf(game(), 2)};
  ASSERT_EQ(Open()->Add(more), std::nullopt);
  std::mt19937 generator(3);
  EXPECT_EQ(store.store->SaveDraw(Count + 3, RandomDrawOf(game(), generator)), std::nullopt);
}

struct Broken {
  const char* what;
  void (*spoil)(const Game& game, Ticket& ticket);
};

constexpr Broken BrokenTickets[] = {
    {"one number short", [](const Game&, Ticket& t) { --t.numbers.count; }},
    {"a number above N",
     [](const Game& g, Ticket& t) {
       t.numbers.numbers[t.numbers.count - 1] = static_cast<std::uint8_t>(g.of + 1);
     }},
    {"a repeated number",
     [](const Game&, Ticket& t) { t.numbers.numbers[1] = t.numbers.numbers[0]; }},
    {"a zero", [](const Game&, Ticket& t) { t.numbers.numbers[0] = 0; }},
    {"a bonus the game has not",
     [](const Game& g, Ticket& t) {
       t.numbers.bonusCount = static_cast<std::uint8_t>(g.bonusOf == 0 ? 1 : g.bonusNumbers + 1);
       t.numbers.bonus = {1, 2};
     }},
    {"a bonus above its pool",
     [](const Game& g, Ticket& t) {
       t.numbers.bonusCount = 1;
       t.numbers.bonus[0] = static_cast<std::uint8_t>(g.bonusOf == 0 ? 71 : g.bonusOf + 1);
     }},
    {"played from before the schedule", [](const Game&, Ticket& t) { t.from = -1; }},
    {"a negative count of drawings", [](const Game&, Ticket& t) { t.drawings = -2; }},
    {"a name too long", [](const Game&, Ticket& t) { t.name.assign(TicketNameLimit + 1, 'x'); }},
};

TEST_P(TicketTableTest, ATicketOutsideTheGamesRulesIsRefusedAndNoneOfItsBatchIsWritten) {
  auto table = Open();
  for (const Broken& broken : BrokenTickets) {
    std::vector<Ticket> batch = {TicketOf(game(), 1), TicketOf(game(), 2)};
    broken.spoil(game(), batch[1]);
    const std::optional<std::string> refused = table->Add(batch);
    ASSERT_TRUE(refused) << broken.what;
    EXPECT_NE(refused->find("is not one of " + game().name), std::string::npos) << *refused;
    Ticket good = TicketOf(game(), 3);
    std::vector<Ticket> one = {good};
    ASSERT_EQ(table->Add(one), std::nullopt);
    broken.spoil(game(), good);
    good.id = one[0].id;
    EXPECT_TRUE(table->Change(good)) << broken.what;
    ASSERT_EQ(table->Remove(one[0].id), std::nullopt);
  }
  EXPECT_TRUE(Stored().empty());
}

TEST_P(TicketTableTest, ATicketRowAnotherProgramSpoiledIsNamedWhenRead) {
  std::vector<Ticket> tickets = {TicketOf(game(), 1)};
  ASSERT_EQ(Open()->Add(tickets), std::nullopt);
  Sql(path_, "UPDATE tickets SET numbers = '1 2 x'");
  const TicketTable::Read read = Open(TicketTable::Access::ReadOnly)->Tickets();
  ASSERT_TRUE(read.error);
  EXPECT_NE(read.error->find("The ticket " + std::to_string(tickets[0].id)), std::string::npos);
  EXPECT_TRUE(read.tickets.empty());
}

TEST(TicketTableFile, AStoreOfTheFirstVersionKeepsItsVersionWithTickets) {
  ScratchDir dir;
  const std::string path = (dir / "little.sqlite").string();
  ASSERT_TRUE(SqliteDrawStore::Create(path, TestHistoryOf(LittleLotto(), Count, 0)).store);
  ASSERT_EQ(Query(path, "PRAGMA user_version"), "1");
  std::vector<Ticket> tickets = {TicketOf(LittleLotto(), 1, "first")};
  ASSERT_EQ(
      TicketTable::Open(path, LittleLotto(), TicketTable::Access::ReadWrite).table->Add(tickets),
      std::nullopt);
  EXPECT_EQ(Query(path, "PRAGMA user_version"), "1");
  EXPECT_EQ(CheckStoreFile(path).error, "");
}

TEST(TicketTableFile, AFileThatIsNoDrawlensStoreKeepsNoTickets) {
  ScratchDir dir;
  Sql(dir / "other.sqlite", "CREATE TABLE t (x)");
  const TicketTable::Opened opened = TicketTable::Open(
      (dir / "other.sqlite").string(), LittleLotto(), TicketTable::Access::ReadWrite);
  EXPECT_FALSE(opened.table);
  EXPECT_NE(opened.error.find("is not a Drawlens draw store"), std::string::npos) << opened.error;
}

INSTANTIATE_TEST_SUITE_P(Games, TicketTableTest, ::testing::ValuesIn(TestGames()), GameParamName);

}  // namespace
