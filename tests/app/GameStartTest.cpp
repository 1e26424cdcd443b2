// The program opens the store of the game --game names, or else of the last
// game used, and a start on a game's own store makes it the last game used.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <memory>

#include "app/GameRegistry.h"
#include "app/StoreLocation.h"
#include "app/StoreLock.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

Game MyLotto() {
  Game game = LittleLotto();
  game.id = "my-lotto";
  game.name = "My Lotto";
  return game;
}

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Folder());
    GameRegistry registry(GamesFile());
    ASSERT_EQ(registry.Load(), std::nullopt);
    ASSERT_EQ(registry.Add(MyLotto()), std::nullopt);
    ASSERT_EQ(registry.Save(), std::nullopt);
    ASSERT_TRUE(SqliteDrawStore::Create(Store().string(), TestHistoryOf(MyLotto(), 50)).store);
  }

  void TearDown() override {
    if (program_ && program_->state() != QProcess::NotRunning) {
      program_->kill();
      program_->waitForFinished(5000);
    }
  }

  // The program on the offscreen platform, once it has opened its history and
  // listens for a second copy.
  bool Start(const QStringList& arguments) {
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = home_.Environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program_->setProcessEnvironment(env);
    program_->start(DRAWLENS_BINARY, arguments);
    const QString socket =
        QString::fromStdString((home_.RuntimeDir() / "drawlens.socket").string());
    while (!QFile::exists(socket))
      if (program_->waitForFinished(50)) return false;
    return true;
  }

  // Whether a running Drawlens holds the lock of the store.
  bool StoreInUse(const fs::path& store) const {
    home_.Enter();
    return StoreLock(store.string()).Acquire() == StoreLock::Result::InUse;
  }

  std::string LastUsedInFile() const {
    GameRegistry registry(GamesFile());
    EXPECT_EQ(registry.Load(), std::nullopt);
    return registry.LastUsed().id;
  }

  fs::path Folder() const { return home_.DataHome() / "drawlens"; }
  std::string GamesFile() const { return (Folder() / "games.json").string(); }
  fs::path Store() const { return Folder() / "my-lotto.sqlite"; }

  ScratchHome home_;
  std::unique_ptr<QProcess> program_;
};

TEST_F(GameStartTest, GameOpensItsStoreAndMakesItTheLastGameUsed) {
  ASSERT_EQ(LastUsedInFile(), "little-lotto");
  ASSERT_TRUE(Start({"--game", "my-lotto"})) << program_->readAllStandardError().toStdString();
  EXPECT_TRUE(StoreInUse(Store()));
  EXPECT_FALSE(StoreInUse(home_.UserStore()));
  EXPECT_EQ(LastUsedInFile(), "my-lotto");
}

TEST_F(GameStartTest, WithoutGameTheLastGameUsedIsOpened) {
  GameRegistry registry(GamesFile());
  ASSERT_EQ(registry.Load(), std::nullopt);
  ASSERT_EQ(registry.RecordUse("my-lotto"), std::nullopt);
  ASSERT_TRUE(Start({})) << program_->readAllStandardError().toStdString();
  EXPECT_TRUE(StoreInUse(Store()));
  EXPECT_FALSE(StoreInUse(home_.UserStore()));
}

TEST_F(GameStartTest, AHistoryFileNamedLeavesTheLastGameUsedAsItIs) {
  const fs::path other = home_ / "other.sqlite";
  ASSERT_TRUE(SqliteDrawStore::Create(other.string(), TestHistoryOf(LittleLotto(), 30)).store);
  ASSERT_TRUE(Start({"--game", "my-lotto", "--history", QString::fromStdString(other.string())}))
      << program_->readAllStandardError().toStdString();
  EXPECT_TRUE(StoreInUse(other));
  EXPECT_EQ(LastUsedInFile(), "little-lotto");
}

}  // namespace
