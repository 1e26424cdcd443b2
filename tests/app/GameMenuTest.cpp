// The main window follows the game in use: its title, and the Data popup's
// "Game" submenu that lists the games and opens the game dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/GameMenu.h"
#include "store/EmbeddedHistory.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestGames.h"
#include "window/WindowFrame.h"

namespace {

const Game& TestGame(const std::string& id) {
  static const std::vector<Game> games = TestGames();
  for (const Game& game : games)
    if (game.id == id) return game;
  ADD_FAILURE() << "no test game " << id;
  return games.front();
}

DrawHistory HistoryOf(const Game& game) {
  return TestHistoryOf(game, 40);
}

TEST(MainTitle, NamesEveryGameButTheDefaultOne) {
  struct Case {
    const char* what;
    DrawHistory history;
    std::string title;
  };
  const Case cases[] = {
      {"the sample", EmbeddedHistory(), "Drawlens (sample history)"},
      {"Little Lotto's own drawings", HistoryOf(LittleLotto()), "Drawlens"},
      {"a twice daily game", HistoryOf(TestGame("five-of-45")), "Drawlens \u2014 Five of 45"},
      {"a game with a bonus", HistoryOf(TestGame("five-of-69")), "Drawlens \u2014 Five of 69"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MainTitle(c.history), c.title);
  }
}

// The headless program with the test games, on the history of one of them.
class GameMenuTest : public ::testing::Test {
 protected:
  GameMenuTest() {
    env.app.SwitchGame = [this](const std::string& id) {
      switched.push_back(id);
      env.state.History = HistoryOf(TestGame(id));
    };
    UseGames(env.app, TestGames());
  }

  void OpenOn(const std::string& id) {
    env.state.History = HistoryOf(TestGame(id));
    FollowGame(env.app, env.Main());
  }

  const MenuItem& GamePopup() {
    static const MenuItem none{};
    for (const MenuItem& popup : env.Main().GetMenu().Popups())
      for (const MenuItem& item : popup.items)
        if (item.text == "Game") return item;
    ADD_FAILURE() << "no Game submenu";
    return none;
  }

  struct Shown {
    std::string text;
    int command;
    bool checked;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
      *os << '"' << s.text << "\" (" << s.command << (s.checked ? ", checked)" : ")");
    }
  };
  std::vector<Shown> GameItemsShown() {
    std::vector<Shown> shown;
    for (const MenuItem& item : GamePopup().items) {
      shown.push_back({item.text, item.command, item.checked});
      // The menu bar on the screen shows the same mark.
      if (item.command == 0) continue;
      EXPECT_EQ(env.Main().Frame()->Action(item.command)->isChecked(), item.checked) << item.text;
    }
    return shown;
  }

  GuiTestEnvironment env;
  std::vector<std::string> switched;
};

TEST_F(GameMenuTest, ListsTheGamesWithTheOneInUseChecked) {
  OpenOn("five-of-45");
  EXPECT_EQ(GameItemsShown(), (std::vector<Shown>{{"Little Lotto", 1950, false},
                                                  {"Six of 49", 1951, false},
                                                  {"Five of 45", 1952, true},
                                                  {"Five of 69", 1953, false},
                                                  {"Seven of 35", 1954, false},
                                                  {"", 0, false},
                                                  {"New Game...", 1905, false},
                                                  {"Edit Game...", 1906, false}}));
  EXPECT_EQ(env.Main().Title(), "Drawlens \u2014 Five of 45");
}

TEST_F(GameMenuTest, ChoosingAGameSwitchesToItAndTheWindowFollows) {
  ASSERT_TRUE(env.Menu(1953));
  EXPECT_EQ(switched, std::vector<std::string>{"five-of-69"});
  EXPECT_EQ(GameOf(env.state.History).id, "five-of-69");
  EXPECT_EQ(env.Main().Title(), "Drawlens \u2014 Five of 69");
  EXPECT_TRUE(env.Main().GetMenu().Find(1953)->checked);
  EXPECT_FALSE(env.Main().GetMenu().Find(1950)->checked);

  // The game in use, chosen again, is not opened again.
  ASSERT_TRUE(env.Menu(1953));
  EXPECT_EQ(switched.size(), 1u);
  ASSERT_TRUE(env.Menu(1950));
  EXPECT_EQ(switched, (std::vector<std::string>{"five-of-69", "little-lotto"}));
  EXPECT_EQ(env.Main().Title(), "Drawlens");
}

TEST_F(GameMenuTest, WithoutGamesOfItsOwnTheProgramListsTheGameInUse) {
  UseGames(env.app, {});
  ASSERT_EQ(GamePopup().items.size(), 4u);
  EXPECT_EQ(GamePopup().items[0].text, "Little Lotto");
  EXPECT_TRUE(GamePopup().items[0].checked);
}

TEST_F(GameMenuTest, TheGamesAreGreyedWhileAViewIsOpenLikeTheOtherDataItems) {
  ASSERT_TRUE(env.Click(1000));
  UseGames(env.app, TestGames());
  for (int command : {1950, 1954, Command::NewGame, Command::EditGame}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(env.Main().GetMenu().Find(command)->enabled);
    EXPECT_FALSE(env.Menu(env.Main(), command));
  }
  ASSERT_TRUE(env.Click(Command::ExitView));
  EXPECT_TRUE(env.Main().GetMenu().Find(1954)->enabled);
}

TEST_F(GameMenuTest, NewGameSavesWhatTheDialogGivesAndListsIt) {
  std::vector<std::pair<Game, bool>> saved;
  env.app.SaveGame = [&](const Game& game, bool isNew) {
    saved.emplace_back(game, isNew);
    std::vector<Game> games = TestGames();
    games.push_back(game);
    env.app.SetGames(games);
    return std::optional<std::string>();
  };
  ASSERT_TRUE(env.Menu(Command::NewGame));
  QDialog* dialog = env.app.OpenDialogWidget();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(env.app.Dialog()->caption, "New Game");
  dialog->findChild<QLineEdit*>("id")->setText("lucky-day");
  dialog->findChild<QLineEdit*>("name")->setText("Lucky Day Lotto");
  dialog->findChild<QPushButton*>("ok")->click();
  env.app.ProcessPaints();

  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].first.id, "lucky-day");
  EXPECT_TRUE(saved[0].second);
  EXPECT_FALSE(env.app.Dialog().has_value());
  EXPECT_EQ(env.Main().GetMenu().Find(1955)->text, "Lucky Day Lotto");
}

TEST_F(GameMenuTest, EditGameOpensTheGameInUseAndAFailedSaveIsTold) {
  OpenOn("six-of-49");
  env.app.SaveGame = [](const Game&, bool isNew) {
    return std::optional<std::string>(isNew ? "new" : "the store of six-of-49 is locked.");
  };
  ASSERT_TRUE(env.Menu(Command::EditGame));
  QDialog* dialog = env.app.OpenDialogWidget();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(env.app.Dialog()->caption, "Edit Game");
  EXPECT_EQ(dialog->findChild<QLineEdit*>("name")->text(), "Six of 49");
  dialog->findChild<QPushButton*>("ok")->click();
  EXPECT_TRUE(env.app.Dialog().has_value());
  EXPECT_EQ(env.state.ActionFailure, "the store of six-of-49 is locked.");
}

TEST_F(GameMenuTest, ARunThatKeepsNoGamesSavesNoneAndSaysSo) {
  ASSERT_TRUE(env.Menu(Command::NewGame));
  QDialog* dialog = env.app.OpenDialogWidget();
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit*>("id")->setText("lucky-day");
  dialog->findChild<QLineEdit*>("name")->setText("Lucky Day Lotto");
  dialog->findChild<QPushButton*>("ok")->click();
  EXPECT_TRUE(env.app.Dialog().has_value());
  EXPECT_EQ(env.state.ActionFailure, "this run keeps no games, so nothing was saved.");
}

}  // namespace
