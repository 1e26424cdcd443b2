#pragma once

// What the tests of the games commands share: the test games as `games add`
// writes them, a game of the user's with Little Lotto's rules, and the program
// in a home of the test's own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <string>
#include <vector>

#include "store/SqliteDrawStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestDraws.h"

// `games add` of each game of TestGames after Little Lotto, the options written out by hand.
inline const std::vector<std::vector<std::string>> AddTestGames{
    {"games", "add", "six-of-49", "--name", "Six of 49", "--numbers", "6", "--of", "49", "--days",
     "wed,sat", "--first", "2015-01-03"},
    {"games", "add", "five-of-45", "--name=Five of 45", "--numbers", "5", "--of", "45", "--days",
     "daily", "--drawings", "Midday, Evening", "--first", "2016-01-01", "--skip", "christmas"},
    {"games",      "add",           "five-of-69", "--name",  "Five of 69", "--numbers",
     "5",          "--of",          "69",         "--bonus", "1",          "--bonus-of",
     "26",         "--days",        "Wed,Sat",    "--first", "2015-10-07", "--period-from",
     "2021-08-23", "--period-days", "mon,wed,sat"},
    {"games", "add", "seven-of-35", "--name", "Seven of 35", "--numbers", "7", "--of", "35",
     "--days", "tue", "--first", "2010-01-05", "--skip", "newyear"},
};

// A game of the user's with Little Lotto's rules, whose store any store reads.
inline const std::vector<std::string> AddMyLotto{
    "games",       "add",     "my-lotto",   "--name", "My Lotto",
    "--numbers",   "5",       "--of",       "30",     "--days",
    "mon,wed,fri", "--first", "1994-10-28", "--skip", "christmas-until-2052"};

inline std::vector<Draw> Archive(int count) {
  return ConsecutiveDraws(count, 7);
}

// The drawlens program in a home of the test's own.
class GamesHome : public ::testing::Test {
 protected:
  ProgramRun Drawlens(const std::vector<std::string>& args) { return RunDrawlens(home_, args); }
  void Run(const std::vector<std::string>& args) {
    const ProgramRun run = Drawlens(args);
    ASSERT_EQ(run.exitCode, 0) << args.front() << ": " << run.err;
  }
  QJsonObject Json(const std::vector<std::string>& args) {
    const ProgramRun run = Drawlens(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  }
  // Adds my-lotto and gives it a store of 401 drawings.
  void MakeMyLottoWithAStore() {
    Run(AddMyLotto);
    ASSERT_TRUE(
        SqliteDrawStore::Create(MyLottoStore().string(), HistoryFromArchive(Archive(401))).store);
  }
  // The line of `drawlens games` marked current, without the mark.
  std::string CurrentLine() {
    const std::string out = Drawlens({"games"}).out;
    const std::size_t mark = out.find("  (current)\n");
    if (mark == std::string::npos) return {};
    const std::size_t before = out.rfind('\n', mark);
    const std::size_t start = before == std::string::npos ? 0 : before + 1;
    return out.substr(start, mark - start);
  }

  std::filesystem::path Folder() const { return home_.DataHome() / "drawlens"; }
  std::filesystem::path GamesFile() const { return Folder() / "games.json"; }
  std::filesystem::path MyLottoStore() const { return Folder() / "my-lotto.sqlite"; }

  ScratchHome home_;
};
