// `drawlens games`: listing, adding, editing and removing games, and `report games`.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

#include "app/GameCatalogue.h"
#include "app/GameJson.h"
#include "store/HistoryFile.h"
#include "tests/cli/GamesFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

class GamesCommandTest : public GamesHome {};

// Where `report games` lists the game added `n`th (1 for the first), after the catalogue's:
// the n-th of TestGames for the tests that add them all, my-lotto for those that add it alone.
qsizetype AddedAt(std::size_t n) {
  return static_cast<qsizetype>(GameCatalogue().size() + n - 1);
}

TEST_F(GamesCommandTest, AFirstStartListsLittleLottoAsCurrentAndWritesNothing) {
  const ProgramRun run = Drawlens({"games"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "little-lotto    Little Lotto    5 of 30            Mon Wed Fri from 1994-10-28  (current)\n"
      "powerball       Powerball       5 of 69 + 1 of 26  Wed Sat from 2015-10-07; Mon Wed Sat "
      "from 2021-08-23\n"
      "mega-millions   Mega Millions   5 of 70 + 1 of 24  Tue Fri from 2025-04-08\n"
      "euromillions    EuroMillions    5 of 50 + 2 of 12  Tue Fri from 2016-09-27\n"
      "uk-lotto        Lotto (UK)      6 of 59 + 1 more   Wed Sat from 2015-10-10\n"
      "illinois-lotto  Illinois Lotto  6 of 50            Mon Thu Sat from 2021-04-01\n");
  EXPECT_FALSE(fs::exists(home_.DataHome())) << "listing makes no folder and no file";
}

TEST_F(GamesCommandTest, AddedGamesAreListedOneALine) {
  for (const auto& add : AddTestGames) Run(add);
  const ProgramRun run = Drawlens({"games"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "little-lotto    Little Lotto    5 of 30            Mon Wed Fri from 1994-10-28  (current)\n"
      "powerball       Powerball       5 of 69 + 1 of 26  Wed Sat from 2015-10-07; Mon Wed Sat "
      "from 2021-08-23\n"
      "mega-millions   Mega Millions   5 of 70 + 1 of 24  Tue Fri from 2025-04-08\n"
      "euromillions    EuroMillions    5 of 50 + 2 of 12  Tue Fri from 2016-09-27\n"
      "uk-lotto        Lotto (UK)      6 of 59 + 1 more   Wed Sat from 2015-10-10\n"
      "illinois-lotto  Illinois Lotto  6 of 50            Mon Thu Sat from 2021-04-01\n"
      "six-of-49       Six of 49       6 of 49            Wed Sat from 2015-01-03\n"
      "five-of-45      Five of 45      5 of 45            daily (Midday, Evening) from 2016-01-01\n"
      "five-of-69      Five of 69      5 of 69 + 1 of 26  Wed Sat from 2015-10-07; Mon Wed Sat "
      "from 2021-08-23\n"
      "seven-of-35     Seven of 35     7 of 35            Tue from 2010-01-05\n");
}

TEST_F(GamesCommandTest, ReportGamesGivesEveryGameWithItsStoreAndWhichIsCurrent) {
  for (const auto& add : AddTestGames) Run(add);
  const QJsonArray games = Json({"report", "games"})["Games"].toArray();
  std::vector<Game> expected(GameCatalogue().begin(), GameCatalogue().end());
  const std::vector<Game> added = TestGames();
  expected.insert(expected.end(), added.begin() + 1, added.end());
  ASSERT_EQ(games.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t g = 0; g < expected.size(); ++g) {
    QJsonObject game = games[static_cast<qsizetype>(g)].toObject();
    const std::string store = g == 0 ? "history.sqlite" : expected[g].id + ".sqlite";
    EXPECT_EQ(game.take("Store").toString().toStdString(), (Folder() / store).string());
    EXPECT_EQ(game.take("Current").toBool(), g == 0) << expected[g].id;
    EXPECT_EQ(game, GameToJson(expected[g])) << expected[g].id;
  }

  // Little Lotto in the report's own words.
  const QJsonObject little = games[0].toObject();
  EXPECT_EQ(little["Numbers"].toInt(), 5);
  EXPECT_EQ(little["Of"].toInt(), 30);
  EXPECT_EQ(little["BonusNumbers"].toInt(), 0);
  EXPECT_TRUE(little["BonusOf"].isNull());
  EXPECT_EQ(little["Periods"].toArray(),
            (QJsonArray{QJsonObject{{"From", "1994-10-28"},
                                    {"Days", QJsonArray{"Mon", "Wed", "Fri"}},
                                    {"Drawings", QJsonArray{"Drawing"}}}}));
  EXPECT_EQ(little["First"].toString(), "1994-10-28");
  EXPECT_EQ(little["FirstDrawing"].toString(), "Drawing");
  EXPECT_EQ(little["Skipped"].toArray(), QJsonArray{"christmas-until-2052"});
  EXPECT_EQ(games[AddedAt(3)].toObject()["BonusOf"].toInt(), 26);

  const QJsonArray chosen = Json({"report", "games", "--game", "seven-of-35"})["Games"].toArray();
  EXPECT_FALSE(chosen[0].toObject()["Current"].toBool());
  EXPECT_TRUE(chosen[AddedAt(4)].toObject()["Current"].toBool()) << "the game the command works on";
}

TEST_F(GamesCommandTest, EditChangesOnlyTheRulesItIsGiven) {
  for (const auto& add : AddTestGames) Run(add);
  Run({"games", "edit", "five-of-45", "--name", "Lucky Day", "--first-drawing", "Evening", "--skip",
       "christmas,2016-07-04"});
  Run({"games", "edit", "five-of-69", "--bonus-same-pool", "--period-from", "2022-01-03",
       "--period-drawings", "Early,Late"});
  const QJsonArray games = Json({"report", "games"})["Games"].toArray();

  Game lucky = TestGames()[2];
  lucky.name = "Lucky Day";
  lucky.firstDrawing = 1;
  lucky.skipped.dates = {{2016, 7, 4}};
  QJsonObject edited = games[AddedAt(2)].toObject();
  edited.remove("Store");
  edited.remove("Current");
  EXPECT_EQ(edited, GameToJson(lucky));

  Game bonus = TestGames()[3];
  bonus.bonusOf = 0;
  bonus.periods = {bonus.periods[0], SchedulePeriod{{2022, 1, 3}, 0b1001000, {"Early", "Late"}}};
  edited = games[AddedAt(3)].toObject();
  edited.remove("Store");
  edited.remove("Current");
  EXPECT_EQ(edited, GameToJson(bonus));

  Run({"games", "edit", "five-of-69", "--period-from", "none"});
  bonus.periods.resize(1);
  const QJsonObject single = Json({"report", "games"})["Games"].toArray()[AddedAt(3)].toObject();
  EXPECT_EQ(single["Periods"], GameToJson(bonus)["Periods"]);
}

struct UsageCase : NamedCase {
  std::vector<std::string> args;
  std::string message;
};

class GamesUsage : public GamesCommandTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(GamesUsage, ExitsWithTwoSaysWhatIsWrongAndChangesNothing) {
  Run(AddTestGames[0]);
  const std::string before = FileBytes(GamesFile());
  std::vector<std::string> args{"games"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ProgramRun run = Drawlens(args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(FileBytes(GamesFile()), before);
}

// The options of a sound new game, then `more`.
std::vector<std::string> Adding(std::vector<std::string> more) {
  std::vector<std::string> args{"add",  "new-game", "--name", "New",     "--numbers", "6",
                                "--of", "40",       "--days", "mon,thu", "--first",   "2020-01-02"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GamesUsage,
    testing::Values(
        UsageCase{{"UnknownCommand"}, {"rename"}, "drawlens games: unknown command 'rename'"},
        UsageCase{{"NoId"}, {"add", "--name", "X"}, "the id of the game is missing"},
        UsageCase{{"NoFirst"},
                  {"add", "x", "--name", "X", "--numbers", "6", "--of", "40", "--days", "mon"},
                  "drawlens games add: --first is missing: a new game needs --name, --numbers"},
        UsageCase{{"OptionTwice"}, Adding({"--days", "fri"}), "--days is given twice"},
        UsageCase{{"NotADay"},
                  {"add", "x", "--name", "X", "--numbers", "6", "--of", "40", "--days", "funday",
                   "--first", "2020-01-02"},
                  "--days takes weekdays such as mon,wed,fri, or daily; not 'funday'"},
        UsageCase{{"NotADate"},
                  {"add", "x", "--name", "X", "--numbers", "6", "--of", "40", "--days", "thu",
                   "--first", "2020-02-30"},
                  "--first takes a date YYYY-MM-DD, not '2020-02-30'"},
        UsageCase{{"NotWhole"},
                  {"add", "x", "--name", "X", "--numbers", "six", "--of", "40", "--days", "thu",
                   "--first", "2020-01-02"},
                  "--numbers must be a whole number, not 'six'"},
        UsageCase{{"UnsoundGame"},
                  Adding({"--bonus", "1", "--bonus-of", "51"}),
                  "the bonus numbers are drawn from 1..2 up to 1..50, not 1..51."},
        UsageCase{{"BonusWithoutPool"},
                  Adding({"--bonus", "1"}),
                  "--bonus 1 needs --bonus-of M (a pool 1..M of its own) or --bonus-same-pool"},
        UsageCase{{"TwoPools"},
                  Adding({"--bonus", "1", "--bonus-of", "9", "--bonus-same-pool"}),
                  "--bonus-of and --bonus-same-pool exclude each other"},
        UsageCase{{"NoSuchDrawing"},
                  Adding({"--first-drawing", "Evening"}),
                  "--first-drawing Evening is not one of the drawings of a day (Drawing)"},
        UsageCase{{"PeriodDaysAlone"},
                  Adding({"--period-days", "mon"}),
                  "--period-days belongs after a --period-from"},
        UsageCase{{"PeriodBeforeTheFirst"},
                  Adding({"--period-from", "2019-01-01"}),
                  "the periods are in date order"},
        UsageCase{{"UnknownSkip"}, Adding({"--skip", "easter"}), "--skip: \"easter\" is none of"},
        UsageCase{{"UnknownOption"}, Adding({"--colour", "red"}), "unknown option --colour"},
        UsageCase{{"IdTaken"},
                  {"add", "six-of-49", "--name", "S", "--numbers", "6", "--of", "49", "--days",
                   "wed", "--first", "2020-01-01"},
                  "the id six-of-49 is taken by Six of 49"},
        UsageCase{{"EditOfTheCatalogue"},
                  {"edit", "little-lotto", "--name", "Mine"},
                  "Little Lotto comes with Drawlens and cannot be changed"},
        UsageCase{{"EditOfNoGame"},
                  {"edit", "nope", "--name", "Mine"},
                  "there is no game nope (known: little-lotto, powerball, mega-millions, "
                  "euromillions, uk-lotto, illinois-lotto, six-of-49)."},
        UsageCase{{"RemoveOfTheCatalogue"},
                  {"remove", "little-lotto"},
                  "Little Lotto comes with Drawlens and cannot be removed."},
        UsageCase{{"RemoveOfNoGame"}, {"remove", "nope"}, "there is no game nope"},
        UsageCase{
            {"RemoveWithAnOption"}, {"remove", "six-of-49", "--force"}, "unknown option --force"}),
    CaseName);

TEST_F(GamesCommandTest, RemoveIsRefusedWhileTheStoreHoldsDrawingsUnlessTheHistoryGoesToo) {
  MakeMyLottoWithAStore();
  const std::string store = MyLottoStore().string();
  const ProgramRun refused = Drawlens({"games", "remove", "my-lotto"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("the store " + store +
                             " holds 401 drawings of My Lotto; nothing was removed. To remove the "
                             "game and delete its store, add --delete-history"),
            std::string::npos)
      << refused.err;
  EXPECT_TRUE(fs::exists(MyLottoStore()));
  EXPECT_NE(Drawlens({"games"}).out.find("my-lotto"), std::string::npos);

  const ProgramRun removed = Drawlens({"games", "remove", "my-lotto", "--delete-history"});
  EXPECT_EQ(removed.exitCode, 0) << removed.err;
  EXPECT_EQ(removed.out, "Deleted the draw store " + store +
                             " and the 401 drawings of My Lotto in it.\n"
                             "Removed the game my-lotto (My Lotto).\n");
  EXPECT_FALSE(fs::exists(MyLottoStore()));
  EXPECT_EQ(Drawlens({"games"}).out.find("my-lotto"), std::string::npos);
}

TEST_F(GamesCommandTest,
       RemovingTheCurrentGameLeavesTheCopiesOfItsStoreAndMakesLittleLottoCurrent) {
  Run(AddMyLotto);
  const fs::path csv = home_ / "results.csv";
  std::ofstream(csv) << WriteHistoryCsv(HistoryFromArchive(Archive(370)));
  Run({"import", "--game", "my-lotto", csv.string()});
  std::ofstream(csv) << WriteHistoryCsv(HistoryFromArchive(Archive(375)));
  Run({"import", "--game", "my-lotto", csv.string()});
  // A copy that an import of an earlier Drawlens kept beside the store.
  fs::copy_file(MyLottoStore(), MyLottoStore().string() + ".bak-20260101-120000");
  const ProgramRun removed = Drawlens({"games", "remove", "my-lotto", "--delete-history"});
  EXPECT_EQ(removed.exitCode, 0) << removed.err;
  EXPECT_NE(removed.out.find("Left as they are: the 1 copy of it that earlier imports kept (" +
                             MyLottoStore().string() + ".bak-...)."),
            std::string::npos)
      << removed.out;
  EXPECT_EQ(CurrentLine().substr(0, 12), "little-lotto");
}

TEST_F(GamesCommandTest, AGameWithoutAStoreIsRemovedWithNothingElseDeleted) {
  Run({"games", "add", "empty", "--name", "Empty", "--numbers", "6", "--of", "49", "--days", "sat",
       "--first", "2020-01-04"});
  const ProgramRun plain = Drawlens({"games", "remove", "empty"});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out, "Removed the game empty (Empty).\n");
}

TEST_F(GamesCommandTest, EditOfTheRulesIsRefusedWhileTheStoreHoldsDrawingsTheNameIsNot) {
  MakeMyLottoWithAStore();
  const std::string before = FileBytes(GamesFile());
  const ProgramRun refused = Drawlens({"games", "edit", "my-lotto", "--of", "31"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("holds 401 drawings of My Lotto under its present rules"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("(the numbers drawn would change)"), std::string::npos);
  EXPECT_EQ(FileBytes(GamesFile()), before);
  Run({"games", "edit", "my-lotto", "--name", "Mine"});
  EXPECT_EQ(Json({"report", "games"})["Games"].toArray()[AddedAt(1)].toObject()["Name"].toString(),
            "Mine");
}

}  // namespace
