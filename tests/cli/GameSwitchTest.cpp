// Choosing another game in the Data popup's Game submenu opens that game's
// history at once; a game with no drawings yet stays unopened and says so.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include <string>

#include "app/GameCatalogue.h"
#include "tests/cli/GamesFixture.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

class GameSwitchTest : public GamesHome {
 protected:
  void SetUp() override {
    for (const auto& add : AddTestGames) Run(add);
    sixOf49_ = TestGames()[1];
    ASSERT_TRUE(SqliteDrawStore::Create((Folder() / "six-of-49.sqlite").string(),
                                        TestHistoryOf(sixOf49_, 40, 5))
                    .store);
  }
  // The state after `steps` in render, and render's exit code.
  QJsonObject Render(const std::vector<std::string>& steps, int& exitCode) {
    const fs::path state = home_ / "state.json";
    std::vector<std::string> args{"render", "--state", state.string()};
    for (const std::string& step : steps) args.insert(args.end(), {"--do", step});
    const ProgramRun run = Drawlens(args);
    exitCode = run.exitCode;
    QFile file(QString::fromStdString(state.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << run.err;
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  static std::string Title(const QJsonObject& state) {
    return state["windows"].toArray()[0].toObject()["title"].toString().toStdString();
  }

  Game sixOf49_;
};

// The Game submenu's item of the game listed at `index`: the catalogue's games
// come first, Little Lotto at 0, then the games in the order added.
std::string GameItem(std::size_t index) {
  return "menu " + std::to_string(1950 + index);
}

// The index of the test games added after the catalogue's, in TestGames' order.
std::size_t AddedGame(std::size_t testGame) {
  return GameCatalogue().size() + testGame - 1;
}

TEST_F(GameSwitchTest, ChoosingAGameWithAStoreOpensItsHistoryAndNamesItInTheTitle) {
  int exitCode = -1;
  const QJsonObject state = Render({GameItem(AddedGame(1))}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Title(state), "Drawlens \u2014 Six of 49");
  const QJsonObject back = Render({GameItem(AddedGame(1)), GameItem(0)}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Title(back), "Drawlens (sample history)");
}

TEST_F(GameSwitchTest, AGameWithoutDrawingsIsNotOpenedAndTheStepSaysWhy) {
  int exitCode = -1;
  const QJsonObject state = Render({GameItem(AddedGame(2))}, exitCode);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(Title(state), "Drawlens (sample history)");
  const std::string reason = state["failedStep"].toObject()["reason"].toString().toStdString();
  EXPECT_NE(reason.find("There are no drawings of Five of 45 yet"), std::string::npos) << reason;
}

}  // namespace
