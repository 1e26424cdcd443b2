#include "app/HistorySource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/StoreLocation.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

class HistorySourceTest : public ::testing::Test {
 protected:
  void SetUp() override { home_.Enter(); }

  ScratchHome home_;
};

TEST_F(HistorySourceTest, UserStoreIsMadeFromTheEmbeddedHistoryOnlyWhenSaving) {
  const fs::path store = home_.UserStore();
  EXPECT_EQ(DefaultStorePath(), store.string());

  OpenedHistory reading = OpenHistory(std::nullopt, HistoryUse::ReadOnly);
  ASSERT_TRUE(reading.history) << reading.error;
  EXPECT_EQ(reading.history->DrawCount, 364);
  EXPECT_FALSE(reading.store);
  EXPECT_FALSE(fs::exists(home_.DataHome()));

  OpenedHistory saving = OpenHistory(std::nullopt, HistoryUse::Save);
  ASSERT_TRUE(saving.store) << saving.error;
  EXPECT_EQ(saving.store->Location(), store.string());
  EXPECT_TRUE(saving.history->DrawArchive == EmbeddedHistory().DrawArchive);
  ASSERT_EQ(saving.store->SaveDraw(364, Draw{{1, 2, 3, 4, 5}}), std::nullopt);
  saving.store.reset();

  OpenedHistory again = OpenHistory(std::nullopt, HistoryUse::ReadOnly);
  ASSERT_TRUE(again.history) << again.error;
  EXPECT_EQ(again.history->DrawCount, 365);
}

TEST_F(HistorySourceTest, CsvHistoryIsSavedToItsOwnFile) {
  const fs::path csv = home_ / "results.txt";  // a text file, whatever its name
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  OpenedHistory opened = OpenHistory(csv.string(), HistoryUse::Save);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->Location(), csv.string());
  ASSERT_EQ(opened.store->SaveDraw(0, Draw{{1, 2, 3, 4, 5}}), std::nullopt);
  HistoryLoad reread = LoadHistoryFile(csv.string());
  ASSERT_TRUE(reread.history) << reread.error;
  EXPECT_EQ(reread.history->DrawArchive[0], (Draw{{1, 2, 3, 4, 5}}));

  EXPECT_FALSE(OpenHistory(csv.string(), HistoryUse::ReadOnly).store);
}

// The program reports an error only for a history that could not be opened.
TEST_F(HistorySourceTest, AHistoryOpenedComesWithoutAnError) {
  const fs::path csv = home_ / "results.csv";
  std::ofstream(csv) << WriteHistoryCsv(EmbeddedHistory());
  const fs::path store = home_.UserStore();
  struct Case {
    const char* name;
    std::optional<std::string> path;
    HistoryUse use;
  };
  const Case cases[] = {
      {"embedded, read", std::nullopt, HistoryUse::ReadOnly},
      {"user store made", std::nullopt, HistoryUse::Save},
      {"user store read", std::nullopt, HistoryUse::ReadOnly},
      {"user store saved to", std::nullopt, HistoryUse::Save},
      {"store named, read", store.string(), HistoryUse::ReadOnly},
      {"store named, saved to", store.string(), HistoryUse::Save},
      {"CSV read", csv.string(), HistoryUse::ReadOnly},
      {"CSV saved to", csv.string(), HistoryUse::Save},
  };
  for (const Case& c : cases) {
    const OpenedHistory opened = OpenHistory(c.path, c.use);
    ASSERT_TRUE(opened.history) << c.name << ": " << opened.error;
    EXPECT_EQ(opened.error, "") << c.name;
  }
}

TEST_F(HistorySourceTest, ErrorsNameTheFile) {
  const fs::path missing = home_ / "missing.sqlite";
  OpenedHistory opened = OpenHistory(missing.string(), HistoryUse::Save);
  EXPECT_FALSE(opened.history);
  EXPECT_NE(opened.error.find(missing.string()), std::string::npos) << opened.error;
  EXPECT_FALSE(fs::exists(missing));

  const fs::path shortCsv = home_ / "short.csv";
  std::ofstream(shortCsv) << "date,n1,n2,n3,n4,n5\n1994-10-28,6,9,19,24,31\n";
  OpenedHistory tooShort = OpenHistory(shortCsv.string(), HistoryUse::Save);
  EXPECT_FALSE(tooShort.history);
  EXPECT_NE(tooShort.error.find(shortCsv.string()), std::string::npos) << tooShort.error;
}

TEST_F(HistorySourceTest, AGamesOwnStoreOpensWithItsGameAndNoOther) {
  const Game game = TestGames()[1];
  const DrawHistory history = TestHistoryOf(game, 30, 17);
  fs::create_directories(fs::path(DefaultStorePath(game)).parent_path());
  ASSERT_TRUE(SqliteDrawStore::Create(DefaultStorePath(game), history).store);

  OpenedHistory opened = OpenHistory(std::nullopt, HistoryUse::Save, game);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.history->Origin, 17);
  EXPECT_TRUE(opened.history->DrawArchive == history.DrawArchive);
  EXPECT_EQ(GameOf(*opened.history), game);
  opened.store.reset();

  const OpenedHistory other = OpenHistory(DefaultStorePath(game), HistoryUse::ReadOnly);
  EXPECT_FALSE(other.history);
  EXPECT_NE(other.error.find("holds the drawings of " + game.name +
                             ", whose rules differ from those of Little Lotto here: the numbers "
                             "drawn: 6 of 49 in the store, 5 of 30 here."),
            std::string::npos)
      << other.error;
}

}  // namespace
