// --game, on every command and at the program's start, chooses the game and so
// its store; an import into a game's own store makes it the current game, and
// an unknown id is a command-line error.
#include <gtest/gtest.h>

#include <QJsonArray>

#include <filesystem>
#include <fstream>

#include "app/GameCatalogue.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/cli/GamesFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"

namespace fs = std::filesystem;

namespace {

class GameOptionTest : public GamesHome {};

TEST_F(GameOptionTest, GameChoosesTheStoreOfEveryCommand) {
  MakeMyLottoWithAStore();
  EXPECT_EQ(Json({"report", "history", "--game", "my-lotto"})["DrawCount"].toInt(), 401);
  EXPECT_EQ(Json({"report", "history"})["DrawCount"].toInt(), 364) << "the sample of Little Lotto";
  EXPECT_EQ(Json({"report", "history", "--game", "little-lotto"})["DrawCount"].toInt(), 364);
  const ProgramRun exported = Drawlens({"export", "--game", "my-lotto"});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, ExportHistoryCsv(HistoryFromArchive(Archive(401))));
  EXPECT_EQ(CurrentLine().substr(0, 12), "little-lotto") << "reading uses no game";
}

TEST_F(GameOptionTest, AnImportIntoAGamesStoreMakesItCurrentAndTheCommandsFollowIt) {
  Run(AddMyLotto);
  const fs::path csv = home_ / "results.csv";
  std::ofstream(csv) << WriteHistoryCsv(HistoryFromArchive(Archive(380)));
  Run({"import", "--game", "my-lotto", "--dry-run", csv.string()});
  EXPECT_EQ(CurrentLine().substr(0, 12), "little-lotto") << "a dry run uses no game";
  Run({"import", "--game", "my-lotto", csv.string()});
  EXPECT_TRUE(fs::exists(MyLottoStore()));
  EXPECT_FALSE(fs::exists(home_.UserStore()));
  EXPECT_EQ(CurrentLine().substr(0, 8), "my-lotto");
  EXPECT_EQ(Json({"report", "history"})["DrawCount"].toInt(), 380);
  // my-lotto is listed right after the catalogue's games.
  const auto myLotto = static_cast<qsizetype>(GameCatalogue().size());
  EXPECT_EQ(Json({"report", "games"})["Games"].toArray()[myLotto].toObject()["Current"].toBool(),
            true);

  // An import into a file of its own leaves the current game as it is.
  const fs::path other = home_ / "other.sqlite";
  Run({"import", "--game", "little-lotto", "--history", other.string(), csv.string()});
  EXPECT_EQ(CurrentLine().substr(0, 8), "my-lotto");
}

struct UnknownGameCase : NamedCase {
  std::vector<std::string> args;
  std::string prefix;
};

class UnknownGame : public GameOptionTest, public ::testing::WithParamInterface<UnknownGameCase> {};

TEST_P(UnknownGame, IsACommandLineErrorNamingTheKnownIds) {
  Run(AddMyLotto);
  const ProgramRun run = Drawlens(GetParam().args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(GetParam().prefix +
                              "unknown game 'nope' (known: little-lotto, powerball, mega-millions, "
                              "euromillions, uk-lotto, illinois-lotto, my-lotto)",
                          0),
            0u)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnknownGame,
    testing::Values(
        UnknownGameCase{{"Report"}, {"report", "history", "--game", "nope"}, "drawlens report: "},
        UnknownGameCase{{"ReportGames"}, {"report", "games", "--game=nope"}, "drawlens report: "},
        UnknownGameCase{{"Import"}, {"import", "--game", "nope", "x.csv"}, "drawlens import: "},
        UnknownGameCase{{"Export"}, {"export", "--game=nope"}, "drawlens export: "},
        UnknownGameCase{{"Render"}, {"render", "--game", "nope"}, "drawlens render: "},
        UnknownGameCase{{"Program"}, {"--game", "nope"}, "drawlens: "}),
    CaseName);

class HelpOfCommand : public GameOptionTest,
                      public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(HelpOfCommand, ListsGame) {
  const ProgramRun run = Drawlens(GetParam());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("--game"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Commands, HelpOfCommand,
                         testing::Values(std::vector<std::string>{"--help"},
                                         std::vector<std::string>{"report", "--help"},
                                         std::vector<std::string>{"render", "--help"},
                                         std::vector<std::string>{"import", "--help"},
                                         std::vector<std::string>{"export", "--help"},
                                         std::vector<std::string>{"games", "--help"}));

TEST_F(GameOptionTest, ADamagedGamesFileStopsEveryCommandAndIsLeftAsItIs) {
  fs::create_directories(Folder());
  std::ofstream(GamesFile()) << "{\"Version\": 1, \"Games\": [";
  const std::string before = FileBytes(GamesFile());
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"games"}, std::vector<std::string>{"report", "history"},
        std::vector<std::string>{"export"}, std::vector<std::string>{"import", "x.csv"},
        std::vector<std::string>{"render"}, AddTestGames[0]}) {
    const ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_NE(run.err.find("The games file " + GamesFile().string() +
                           " cannot be read: it is "
                           "not JSON"),
              std::string::npos)
        << args[0] << ": " << run.err;
  }
  EXPECT_EQ(FileBytes(GamesFile()), before);
}

TEST_F(GameOptionTest, ANumberOfTheGameIsAskedForInTheGamesRange) {
  Run(AddTestGames[0]);
  const ProgramRun run = Drawlens({"report", "regression", "--game", "six-of-49"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "drawlens report regression needs --number N (allowed: 1..49)\n");
}

}  // namespace
