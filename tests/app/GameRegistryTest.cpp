// The games the program knows: the catalogue's, which never change, and the
// user's own, kept in games.json with the last game used.
#include "app/GameRegistry.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/GameCatalogue.h"
#include "app/GameJson.h"
#include "history/GameCalendar.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestGames.h"

namespace fs = std::filesystem;

namespace {

std::vector<Game> OwnTestGames() {
  std::vector<Game> games = TestGames();
  games.erase(games.begin());  // Little Lotto is the catalogue's
  return games;
}

// Shapes TestGames leaves out: a first drawing that is the second of its day,
// skipped dates, Christmas in every year, a bonus number of the main pool
// and two of a pool of their own.
std::vector<Game> MoreShapes() {
  Game evening = TestGames()[2];
  evening.id = "evening-start";
  evening.firstDrawing = 1;
  evening.skipped = SkippedDays{true, 0, false, {{2016, 7, 4}, {2017, 7, 4}}};
  Game samePool = TestGames()[1];
  samePool.id = "same-pool";
  samePool.bonusNumbers = 1;
  samePool.bonusOf = 0;
  samePool.skipped.newYear = true;
  Game twoBonus = TestGames()[3];
  twoBonus.id = "two-bonus";
  twoBonus.bonusNumbers = 2;
  twoBonus.bonusOf = 12;
  twoBonus.periods[1].drawings = {"Early", "Late"};
  return {evening, samePool, twoBonus};
}

class GameRegistryTest : public ::testing::Test {
 protected:
  std::string Path() const { return (dir_ / "drawlens" / "games.json").string(); }
  GameRegistry Loaded() const {
    GameRegistry registry(Path());
    EXPECT_EQ(registry.Load(), std::nullopt);
    return registry;
  }

  ScratchDir dir_;
};

TEST_F(GameRegistryTest, AFirstStartKnowsTheCatalogueOpensLittleLottoAndWritesNothing) {
  GameRegistry registry = Loaded();
  ASSERT_EQ(registry.Games().size(), GameCatalogue().size());
  EXPECT_EQ(registry.Games().front(), LittleLotto());
  EXPECT_EQ(registry.LastUsed(), LittleLotto());
  EXPECT_EQ(registry.RecordUse(LittleLotto().id), std::nullopt);
  EXPECT_FALSE(fs::exists(Path())) << "using the default game on a first start writes nothing";
}

TEST_F(GameRegistryTest, EveryFieldOfEveryGameComesBackFromGamesJson) {
  std::vector<Game> games = OwnTestGames();
  for (const Game& game : MoreShapes()) games.push_back(game);
  GameRegistry registry = Loaded();
  for (const Game& game : games) ASSERT_EQ(registry.Add(game), std::nullopt) << game.id;
  ASSERT_EQ(registry.RecordUse(games[2].id), std::nullopt);

  const GameRegistry read = Loaded();
  ASSERT_EQ(read.Games().size(), GameCatalogue().size() + games.size());
  for (std::size_t g = 0; g < games.size(); ++g)
    EXPECT_EQ(read.Games()[GameCatalogue().size() + g], games[g]) << games[g].id;
  EXPECT_EQ(read.LastUsed(), games[2]);
}

TEST_F(GameRegistryTest, JsonOfEveryGameReadsBackAsTheSameGame) {
  std::vector<Game> games = TestGames();
  for (const Game& game : MoreShapes()) games.push_back(game);
  for (const Game& game : games) {
    const GameRead read = GameFromJson(GameToJson(game));
    ASSERT_TRUE(read.game) << game.id << ": " << read.error;
    EXPECT_EQ(*read.game, game);
  }
}

TEST_F(GameRegistryTest, TheJsonOfAGameIsInTheWordsTheReportUses) {
  const QJsonObject json = GameToJson(MoreShapes()[0]);
  EXPECT_EQ(QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(),
            R"({"BonusNumbers":0,"BonusOf":null,"First":"2016-01-01","FirstDrawing":"Evening",)"
            R"("Id":"evening-start","Name":"Five of 45","Numbers":5,"Of":45,"Periods":[{"Days":)"
            R"(["Mon","Tue","Wed","Thu","Fri","Sat","Sun"],"Drawings":["Midday","Evening"],)"
            R"("From":"2016-01-01"}],"Skipped":["christmas","2016-07-04","2017-07-04"]})");
  EXPECT_EQ(GameToJson(TestGames()[3])["BonusOf"].toInt(), 26);
  EXPECT_EQ(GameToJson(LittleLotto())["Skipped"].toArray().first().toString(),
            "christmas-until-2052");
}

TEST_F(GameRegistryTest, EditingAndRemovingChangeOnlyTheGameNamed) {
  GameRegistry registry = Loaded();
  const std::vector<Game> games = OwnTestGames();
  for (const Game& game : games) ASSERT_EQ(registry.Add(game), std::nullopt);
  ASSERT_EQ(registry.RecordUse(games[1].id), std::nullopt);
  Game renamed = games[0];
  renamed.name = "Lotto Six";
  renamed.of = 50;
  ASSERT_EQ(registry.Edit(renamed.id, renamed), std::nullopt);
  ASSERT_EQ(registry.Remove(games[1].id), std::nullopt);
  EXPECT_EQ(registry.LastUsed(), LittleLotto()) << "the removed game was the last used";
  ASSERT_EQ(registry.Save(), std::nullopt);

  const GameRegistry read = Loaded();
  EXPECT_EQ(*read.Find(renamed.id), renamed);
  EXPECT_EQ(read.Find(games[1].id), nullptr);
  EXPECT_EQ(*read.Find(games[2].id), games[2]);
  EXPECT_EQ(read.LastUsed(), LittleLotto());
}

TEST_F(GameRegistryTest, ChooseTakesTheIdGivenOrTheLastUsedAndNamesTheKnownOnesForAnother) {
  GameRegistry registry = Loaded();
  ASSERT_EQ(registry.Add(OwnTestGames()[0]), std::nullopt);
  EXPECT_EQ(*registry.Choose(std::nullopt).game, LittleLotto());
  EXPECT_EQ(registry.Choose("six-of-49").game->name, "Six of 49");
  const GameRegistry::Choice unknown = registry.Choose("six-of-50");
  EXPECT_EQ(unknown.game, nullptr);
  EXPECT_NE(unknown.error.find("unknown game 'six-of-50' (known: little-lotto, powerball, "
                               "mega-millions, euromillions, uk-lotto, illinois-lotto, six-of-49)"),
            std::string::npos)
      << unknown.error;
}

TEST_F(GameRegistryTest, EveryCatalogueGameIsSoundHasAnIdOfItsOwnAndStartsOnItsOwnDrawing) {
  std::set<std::string> ids;
  for (const Game& game : GameCatalogue()) {
    EXPECT_EQ(CheckGame(game), std::nullopt) << game.id;
    EXPECT_TRUE(ids.insert(game.id).second) << game.id << " is in the catalogue twice";
    const GameCalendar calendar(game);
    ASSERT_GT(calendar.Count(), 0) << game.id;
    EXPECT_EQ(calendar.DateOf(0), game.first) << game.id << ": " << IsoDate(calendar.DateOf(0));
    EXPECT_EQ(calendar.DrawingOfDay(0), game.firstDrawing) << game.id;
  }
}

struct RefusalCase : NamedCase {
  std::function<std::optional<std::string>(GameRegistry&)> change;
  std::string message;
};

class GameRegistryRefusal : public GameRegistryTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

Game With(const Game& game, const std::function<void(Game&)>& change) {
  Game changed = game;
  change(changed);
  return changed;
}

TEST_P(GameRegistryRefusal, SaysWhyAndChangesNothing) {
  GameRegistry registry = Loaded();
  ASSERT_EQ(registry.Add(OwnTestGames()[0]), std::nullopt);
  const std::vector<Game> before = registry.Games();
  const std::optional<std::string> refused = GetParam().change(registry);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find(GetParam().message), std::string::npos) << *refused;
  EXPECT_EQ(registry.Games(), before);
}

const Game SixOf49 = OwnTestGames()[0];

INSTANTIATE_TEST_SUITE_P(
    Changes, GameRegistryRefusal,
    testing::Values(
        RefusalCase{{"AddingAnIdOfTheCatalogue"},
                    [](GameRegistry& r) {
                      return r.Add(With(SixOf49, [](Game& g) { g.id = "little-lotto"; }));
                    },
                    "the id little-lotto is taken by Little Lotto, which Drawlens comes with"},
        RefusalCase{{"AddingAnIdTaken"},
                    [](GameRegistry& r) { return r.Add(SixOf49); },
                    "the id six-of-49 is taken by Six of 49: choose another id, or edit"},
        RefusalCase{
            {"AddingTheIdOfLittleLottosStore"},
            [](GameRegistry& r) { return r.Add(With(SixOf49, [](Game& g) { g.id = "history"; })); },
            "the id history would name Little Lotto's store"},
        RefusalCase{{"AddingAnUnsoundGame"},
                    [](GameRegistry& r) {
                      return r.Add(With(SixOf49, [](Game& g) {
                        g.id = "eight";
                        g.numbers = 8;
                      }));
                    },
                    "a drawing draws 3 to 7 numbers, not 8."},
        RefusalCase{{"EditingTheCatalogue"},
                    [](GameRegistry& r) { return r.Edit("little-lotto", LittleLotto()); },
                    "Little Lotto comes with Drawlens and cannot be changed: add a game of your "
                    "own"},
        RefusalCase{{"EditingAnUnknownGame"},
                    [](GameRegistry& r) { return r.Edit("nope", SixOf49); },
                    "there is no game nope (known: little-lotto, powerball, mega-millions, "
                    "euromillions, uk-lotto, illinois-lotto, six-of-49)."},
        RefusalCase{{"EditingTheId"},
                    [](GameRegistry& r) {
                      return r.Edit("six-of-49", With(SixOf49, [](Game& g) { g.id = "six"; }));
                    },
                    "a game's id cannot change"},
        RefusalCase{{"EditingIntoAnUnsoundGame"},
                    [](GameRegistry& r) {
                      return r.Edit("six-of-49", With(SixOf49, [](Game& g) { g.of = 71; }));
                    },
                    "not 1..71."},
        RefusalCase{{"RemovingTheCatalogue"},
                    [](GameRegistry& r) { return r.Remove("little-lotto"); },
                    "Little Lotto comes with Drawlens and cannot be removed."},
        RefusalCase{{"RemovingAnUnknownGame"},
                    [](GameRegistry& r) { return r.Remove("nope"); },
                    "there is no game nope"},
        RefusalCase{{"UsingAnUnknownGame"},
                    [](GameRegistry& r) { return r.RecordUse("nope"); },
                    "there is no game nope"}),
    CaseName);

struct DamageCase : NamedCase {
  std::string text;
  std::string problem;
};

class DamagedGamesFile : public GameRegistryTest,
                         public ::testing::WithParamInterface<DamageCase> {};

// A games.json of `games`, LastUsed the first of them.
std::string GamesFileOf(const QJsonArray& games) {
  const QJsonObject json{{"Version", 1}, {"LastUsed", "six-of-49"}, {"Games", games}};
  return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// A games.json with one game of the user's, the text `from` replaced by `to`.
std::string GamesFileWith(const std::string& from, const std::string& to) {
  std::string text = GamesFileOf(QJsonArray{GameToJson(SixOf49)});
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_P(DamagedGamesFile, IsReportedKeptAsItIsAndRefusesEveryChange) {
  fs::create_directories(fs::path(Path()).parent_path());
  std::ofstream(Path(), std::ios::binary) << GetParam().text;
  GameRegistry registry(Path());
  const std::optional<std::string> damage = registry.Load();
  ASSERT_TRUE(damage);
  EXPECT_NE(damage->find("The games file " + Path() + " cannot be read: " + GetParam().problem),
            std::string::npos)
      << *damage;
  EXPECT_NE(damage->find("Drawlens leaves it as it is"), std::string::npos) << *damage;
  EXPECT_EQ(registry.Games().size(), GameCatalogue().size());
  EXPECT_EQ(registry.LastUsed(), LittleLotto());

  Game other = SixOf49;
  other.id = "other";
  EXPECT_TRUE(registry.Add(other));
  EXPECT_TRUE(registry.Save());
  EXPECT_EQ(FileBytes(Path()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedGamesFile,
    testing::Values(
        DamageCase{{"NotJson"}, "{\"Version\": 1, \"Games\": [", "it is not JSON"},
        DamageCase{{"Empty"}, "", "it is not JSON"},
        DamageCase{{"AList"}, "[]", "it holds no JSON object"},
        DamageCase{{"NoVersion"},
                   GamesFileWith("\"Version\":1", "\"Versio\":1"),
                   "\"Version\" is missing"},
        DamageCase{{"ANewerVersion"},
                   GamesFileWith("\"Version\":1", "\"Version\":2"),
                   "it is of version 2, which this Drawlens does not know"},
        DamageCase{{"GamesNotAList"},
                   R"({"Version":1,"LastUsed":"little-lotto","Games":{}})",
                   "\"Games\" is not a list"},
        DamageCase{{"NumbersNotWhole"},
                   GamesFileWith("\"Numbers\":6", "\"Numbers\":6.5"),
                   "game 1 (six-of-49): \"Numbers\" is not a whole number"},
        DamageCase{{"PoolTooLarge"},
                   GamesFileWith("\"Of\":49", "\"Of\":80"),
                   "game 1 (six-of-49): the numbers are drawn from 1..11 up to 1..70, not 1..80."},
        DamageCase{{"NotAWeekday"},
                   GamesFileWith("\"Wed\"", "\"Funday\""),
                   "game 1 (six-of-49): \"Periods 1 Days\" holds a name that is not a weekday"},
        DamageCase{{"NotADate"},
                   GamesFileWith("\"First\":\"2015-01-03\"", "\"First\":\"2015-02-30\""),
                   "game 1 (six-of-49): \"First\" is not a date YYYY-MM-DD"},
        DamageCase{
            {"FirstDrawingOfNoPeriod"},
            GamesFileWith("\"FirstDrawing\":\"Drawing\"", "\"FirstDrawing\":\"Evening\""),
            "game 1 (six-of-49): \"FirstDrawing\" is not one of the first period's Drawings"},
        DamageCase{{"ASkippedWordUnknown"},
                   GamesFileWith("\"Skipped\":[]", "\"Skipped\":[\"easter\"]"),
                   "game 1 (six-of-49): \"Skipped\": \"easter\" is none of christmas"},
        DamageCase{{"AnIdOfTheCatalogue"},
                   GamesFileWith("\"Id\":\"six-of-49\"", "\"Id\":\"little-lotto\""),
                   "game 1 (little-lotto): the id is one of the games Drawlens comes with"},
        DamageCase{{"AnIdTwice"},
                   GamesFileOf(QJsonArray{GameToJson(SixOf49), GameToJson(SixOf49)}),
                   "game 2 (six-of-49): the id is taken by an earlier game of the file"}),
    CaseName);

TEST_F(GameRegistryTest, ALastUsedGameThatIsGoneOpensLittleLotto) {
  fs::create_directories(fs::path(Path()).parent_path());
  std::ofstream(Path()) << GamesFileWith("\"LastUsed\":\"six-of-49\"", "\"LastUsed\":\"gone\"");
  const GameRegistry registry = Loaded();
  EXPECT_EQ(registry.LastUsed(), LittleLotto());
  EXPECT_EQ(*registry.Find("six-of-49"), SixOf49);
}

TEST_F(GameRegistryTest, AFolderThatCannotBeMadeIsSaidOnSave) {
  std::ofstream(dir_ / "drawlens") << "a file where the folder would be";
  GameRegistry registry = Loaded();
  ASSERT_EQ(registry.Add(SixOf49), std::nullopt);
  const std::optional<std::string> error = registry.Save();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("could not be made"), std::string::npos) << *error;
}

}  // namespace
