// Every game's history through the store, the history file and an import: a
// history that starts in the middle of the schedule keeps its game and its
// first drawing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "store/CsvDrawStore.h"
#include "store/HistoryFile.h"
#include "store/ImportPlan.h"
#include "store/SqliteDrawStore.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreRules.h"
#include "tests/store/StoreTestFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameParamName.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/SqlOnFile.h"
#include "tests/support/TestGames.h"

namespace {

using store_tests::ExpectSameHistory;

constexpr int Origin = 17;
constexpr int Count = 30;

class GameStoreTest : public ::testing::TestWithParam<Game> {
 protected:
  const Game& game() const { return GetParam(); }
  DrawHistory History(int count = Count, int origin = Origin, unsigned seed = 7) const {
    return TestHistoryOf(game(), count, origin, seed);
  }
  SqliteDrawStore::Opened Reopen(const Game& expected) const {
    return SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadWrite, expected);
  }
  // The drawings `first`..`last` of `from` (calendar indexes) as a results file gives them.
  static ResultsRead Rows(const DrawHistory& from, int first, int last) {
    ResultsRead read;
    for (int index = first; index <= last; ++index)
      read.rows.push_back({index, from.DrawArchive[static_cast<std::size_t>(index - from.Origin)],
                           index - first + 2});
    read.drawingsRead = static_cast<int>(read.rows.size());
    return read;
  }

  ScratchDir dir_;
  std::filesystem::path path_ = dir_ / "game.sqlite";
};

TEST_P(GameStoreTest, AStoreKeepsTheGameTheFirstDrawingAndSavedDraws) {
  const DrawHistory history = History();
  {
    SqliteDrawStore::Opened created = SqliteDrawStore::Create(path_.string(), history);
    ASSERT_TRUE(created.store) << created.error;
  }
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), "2");
  EXPECT_EQ(Query(path_, "SELECT min(idx) FROM draws"), std::to_string(Origin));
  SqliteDrawStore::Opened opened = Reopen(game());
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.history->Origin, Origin);
  EXPECT_EQ(GameOf(*opened.history), game());
  ExpectSameHistory(*opened.history, history);

  // Read without the packed copy, from the rows themselves.
  opened.store.reset();
  Sql(path_, store_tests::DropCopy);
  opened = Reopen(game());
  ASSERT_TRUE(opened.store) << opened.error;
  ExpectSameHistory(*opened.history, history);

  std::mt19937 generator(11);
  const Draw last = RandomDrawOf(game(), generator);
  const Draw middle = RandomDrawOf(game(), generator);
  ASSERT_EQ(opened.store->SaveDraw(Count, last), std::nullopt);
  ASSERT_EQ(opened.store->SaveDraw(12, middle), std::nullopt);
  EXPECT_TRUE(opened.store->SaveDraw(Count + 2, last));
  opened.store.reset();

  DrawHistory expected = history;
  AppendDraw(expected, last);
  expected.DrawArchive[12] = middle;
  expected = HistoryFromArchive(expected.DrawArchive, CalendarFor(game()), Origin);
  SqliteDrawStore::Opened again = Reopen(game());
  ASSERT_TRUE(again.store) << again.error;
  EXPECT_EQ(again.history->Origin, Origin);
  ExpectSameHistory(*again.history, expected);
  EXPECT_EQ(Query(path_, "SELECT max(idx) FROM draws"), std::to_string(Origin + Count));

  // Another program's change since is never undone.
  Sql(path_, "DELETE FROM draws WHERE idx = " + std::to_string(Origin + Count));
  const std::optional<std::string> changed = again.store->SaveDraw(3, middle);
  ASSERT_TRUE(changed);
  EXPECT_NE(changed->find(ChangedSinceRead()), std::string::npos) << *changed;
}

TEST_P(GameStoreTest, AStoreOfAGameWhoseRulesDifferIsRefusedNamingTheRule) {
  ASSERT_TRUE(SqliteDrawStore::Create(path_.string(), History()).store);
  Game wider = game();
  wider.name = "Wider";
  ++wider.of;
  const std::string drawn = std::to_string(game().numbers) + " of ";
  const SqliteDrawStore::Opened refused = Reopen(wider);
  EXPECT_FALSE(refused.store);
  EXPECT_EQ(refused.error, "The draw store " + path_.string() + " holds the drawings of " +
                               game().name +
                               ", whose rules differ from those of Wider here: the numbers "
                               "drawn: " +
                               drawn + std::to_string(game().of) + " in the store, " + drawn +
                               std::to_string(wider.of) + " here.");

  Game later = game();
  later.first.year += 1;
  later.periods.front().from = later.first;
  EXPECT_NE(Reopen(later).error.find("the first drawing: "), std::string::npos);
  Game renamed = game();
  renamed.name = "Another Name";
  EXPECT_TRUE(Reopen(renamed).store) << "a name is not a rule";
}

TEST_P(GameStoreTest, TheStoreRefusesRowsThatBreakTheGamesRules) {
  ASSERT_TRUE(SqliteDrawStore::Create(path_.string(), History()).store);
  const std::string k = std::to_string(game().numbers);
  std::vector<std::string> changes{
      "UPDATE draws SET n" + k + " = " + std::to_string(game().of + 1) + " WHERE idx = 20",
      "UPDATE draws SET idx = 99999 WHERE idx = 20"};
  if (game().numbers < MaxDrawn)
    changes.push_back("UPDATE draws SET n" + std::to_string(game().numbers + 1) + " = 70");
  if (game().bonusNumbers > 0)
    changes.push_back("UPDATE draws SET b1 = " + std::to_string(BonusHighest(game()) + 1));
  else
    changes.push_back("UPDATE draws SET b1 = 1");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  for (const std::string& change : changes)
    EXPECT_EQ(sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr), SQLITE_CONSTRAINT)
        << change;
  sqlite3_close(db);

  Sql(path_, "PRAGMA ignore_check_constraints = ON; " + changes.front());
  const std::string error = Reopen(game()).error;
  EXPECT_NE(error.find("holds a draw that breaks the rules: index 20 ("), std::string::npos)
      << error;
  EXPECT_NE(error.find(DrawRuleOf(game())), std::string::npos) << error;
}

TEST_P(GameStoreTest, AHistoryFileGivesBackTheSameHistory) {
  // The header of each game's file, as a user would write it.
  const std::map<std::string, std::string> headers{{"little-lotto", "date,n1,n2,n3,n4,n5"},
                                                   {"six-of-49", "date,n1,n2,n3,n4,n5,n6"},
                                                   {"five-of-45", "date,drawing,n1,n2,n3,n4,n5"},
                                                   {"five-of-69", "date,n1,n2,n3,n4,n5,b1"},
                                                   {"seven-of-35", "date,n1,n2,n3,n4,n5,n6,n7"}};
  const DrawHistory history = History();
  const std::string text = WriteHistoryCsv(history);
  EXPECT_EQ(text.substr(0, text.find('\n')), headers.at(game().id));
  const std::shared_ptr<const GameCalendar> calendar = CalendarFor(game());
  const HistoryLoad load = ParseHistoryCsv(text, "h.csv", calendar);
  ASSERT_TRUE(load.history) << load.error;
  EXPECT_EQ(load.history->Origin, Origin);
  ExpectSameHistory(*load.history, history);
  EXPECT_EQ(WriteHistoryCsv(*load.history), text);
  // The file an export writes opens as a history, and imports, as any results file does.
  const std::filesystem::path exported = dir_ / "exported.csv";
  CsvDrawStore::WriteFile(exported.string(), ExportHistoryCsv(history));
  const HistoryLoad opened = LoadHistoryFile(exported.string(), calendar);
  ASSERT_TRUE(opened.history) << opened.error;
  ExpectSameHistory(*opened.history, history);

  // Saved to as the user's history file.
  const std::filesystem::path csv = dir_ / "history.csv";
  CsvDrawStore::WriteFile(csv.string(), text);
  CsvDrawStore store(csv.string(), *load.history);
  std::mt19937 generator(5);
  const Draw next = RandomDrawOf(game(), generator);
  ASSERT_EQ(store.SaveDraw(Count, next), std::nullopt);
  ASSERT_EQ(store.SaveDraw(0, next), std::nullopt);
  std::vector<Draw> saved = history.DrawArchive;
  saved.push_back(next);
  saved.front() = next;
  const HistoryLoad reread = ParseHistoryCsv(FileBytes(csv), "h.csv", calendar);
  ASSERT_TRUE(reread.history) << reread.error;
  EXPECT_EQ(reread.history->Origin, Origin);
  EXPECT_TRUE(reread.history->DrawArchive == saved);

  // The second line names the history's first drawing.
  const std::string second = text.substr(text.find('\n') + 1, 10);
  EXPECT_EQ(second, IsoDate(calendar->DateOf(Origin)));
  // A drawing left out is named.
  std::string gap = text;
  const std::size_t third = gap.find('\n', gap.find('\n') + 1) + 1;
  gap.erase(third, gap.find('\n', third) + 1 - third);
  EXPECT_NE(ParseHistoryCsv(gap, "h.csv", calendar)
                .error.find("h.csv:3: the date is " + IsoDrawingText(*calendar, Origin + 2) +
                            ", expected " + IsoDrawingText(*calendar, Origin + 1)),
            std::string::npos);
}

TEST_P(GameStoreTest, AFirstImportMakesTheStoreFromAnyDrawingAndAnUpdateExtendsIt) {
  const DrawHistory all = History(60, 5, 3);
  const DrawHistory none = HistoryFromArchive({}, CalendarFor(game()), 0);
  ResultsRead file = Rows(all, 20, 40);
  file.otherGameRows = 3;
  const ImportPlan first =
      PlanImport(file, "r.csv", ImportKind::Replace, Preference::None, none, false);
  ASSERT_FALSE(first.Refused()) << RefusalText(first);
  EXPECT_EQ(PlanSummary(first, Stage::Planned).substr(0, 71),
            "r.csv: 21 drawings read (3 rows of other games skipped); 21 to be added");
  EXPECT_EQ(first.result->Origin, 20);
  EXPECT_EQ(first.added, 21);
  SqliteDrawStore::Opened store = SqliteDrawStore::Create(path_.string(), *first.result);
  ASSERT_TRUE(store.store) << store.error;

  // Overlapping drawings are merged, later ones added, and earlier ones that
  // reach the first stored drawing without a gap too.
  const ImportPlan update = PlanImport(Rows(all, 10, 50), "u.csv", ImportKind::Update,
                                       Preference::None, *store.history, false);
  ASSERT_FALSE(update.Refused()) << RefusalText(update);
  EXPECT_EQ(update.unchanged, 21);
  EXPECT_EQ(update.added, 20);
  const std::shared_ptr<const GameCalendar> shared = CalendarFor(game());
  const GameCalendar& calendar = *shared;
  EXPECT_EQ(PlanSummary(update, Stage::Done),
            "u.csv: 41 drawings read; 21 unchanged, 20 added (" + IsoDrawingText(calendar, 10) +
                " to " + IsoDrawingText(calendar, 19) + " and " + IsoDrawingText(calendar, 41) +
                " to " + IsoDrawingText(calendar, 50) + ")");
  ASSERT_EQ(store.store->ReplaceHistory(*update.result, std::nullopt), std::nullopt);
  store.store.reset();
  const SqliteDrawStore::Opened reopened = Reopen(game());
  ASSERT_TRUE(reopened.store) << reopened.error;
  EXPECT_EQ(reopened.history->Origin, 10);
  EXPECT_TRUE(reopened.history->DrawArchive ==
              std::vector<Draw>(all.DrawArchive.begin() + 5, all.DrawArchive.begin() + 46));

  const ImportPlan hole = PlanImport(Rows(all, 53, 55), "h.csv", ImportKind::Update,
                                     Preference::None, *reopened.history, false);
  EXPECT_TRUE(hole.Refused());
  EXPECT_EQ(RefusalText(hole), "h.csv:2: the file begins with " + IsoDrawingText(calendar, 53) +
                                   ", but the history ends with " + IsoDrawingText(calendar, 50) +
                                   ": the drawings of " + IsoDrawingText(calendar, 51) + " and " +
                                   IsoDrawingText(calendar, 52) +
                                   " are missing; add them to the file, or import the whole "
                                   "history");
  const ImportPlan before = PlanImport(Rows(all, 5, 7), "b.csv", ImportKind::Update,
                                       Preference::None, *reopened.history, false);
  EXPECT_TRUE(before.Refused());
  EXPECT_NE(
      RefusalText(before).find("the file ends with " + IsoDrawingText(calendar, 7) +
                               ", but the history begins with " + IsoDrawingText(calendar, 10)),
      std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Games, GameStoreTest, ::testing::ValuesIn(TestGames()), GameParamName);

class FirstVersionStoreTest : public store_tests::SqliteDrawStoreTest {};

TEST_F(FirstVersionStoreTest, StaysInTheFirstVersionUntilAHistoryStartsLater) {
  auto created = CreateEmbedded();
  ASSERT_TRUE(created.store) << created.error;
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), "1");
  EXPECT_EQ(Query(path_, "SELECT count(*) FROM sqlite_schema WHERE name = 'game'"), "0");
  ASSERT_EQ(created.store->SaveDraw(364, store_tests::D(1, 2, 3, 4, 5)), std::nullopt);
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), "1");

  // A history that starts later moves it to the version that records its start.
  const DrawHistory later = TestHistoryOf(LittleLotto(), 30, Origin);
  ASSERT_EQ(created.store->ReplaceAll(later), std::nullopt);
  EXPECT_EQ(Query(path_, "PRAGMA user_version"), "2");
  ASSERT_EQ(created.store->SaveDraw(30, store_tests::D(1, 2, 3, 4, 5)), std::nullopt);
  created.store.reset();
  const auto reopened = SqliteDrawStore::Open(path_.string());
  ASSERT_TRUE(reopened.history) << reopened.error;
  EXPECT_EQ(reopened.history->Origin, Origin);
  std::vector<Draw> expected = later.DrawArchive;
  expected.push_back(store_tests::D(1, 2, 3, 4, 5));
  EXPECT_TRUE(reopened.history->DrawArchive == expected);
  EXPECT_EQ(Query(path_, "PRAGMA integrity_check"), "ok");

  const Game other = TestGames()[1];
  const auto refused =
      SqliteDrawStore::Open(path_.string(), SqliteDrawStore::Access::ReadOnly, other);
  EXPECT_FALSE(refused.store);
  EXPECT_EQ(refused.error, "The draw store " + path_.string() +
                               " holds the drawings of Little Lotto, whose rules differ from "
                               "those of " +
                               other.name +
                               " here: the numbers drawn: 5 of 30 in the store, 6 "
                               "of 49 here.");
}

}  // namespace
