// import --undo, --redo and report imports as a script sees them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

DrawHistory Drawings(int count) {
  return HistoryFromArchive(ConsecutiveDraws(count, 11));
}

class ImportJournalCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(store_.parent_path());
    ASSERT_TRUE(SqliteDrawStore::Create(store_.string(), Drawings(300)).store);
  }
  void TearDown() override { unsetenv("TZ"); }
  ProgramRun Drawlens(const std::vector<std::string>& args) { return RunDrawlens(home_, args); }
  // An update from `name` to `count` drawings, in the time zone `zone`.
  void Update(const std::string& name, int count, const char* zone) {
    setenv("TZ", zone, 1);
    const fs::path file = home_ / name;
    std::ofstream(file) << WriteHistoryCsv(Drawings(count));
    const ProgramRun run = Drawlens({"import", "--update", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  int Stored() {
    auto opened = SqliteDrawStore::Open(store_.string(), SqliteDrawStore::Access::ReadOnly);
    return opened.history ? opened.history->DrawCount : -1;
  }
  QJsonArray Journal() {
    const ProgramRun run = Drawlens({"report", "imports"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out))
        .object()
        .value("Imports")
        .toArray();
  }

  ScratchHome home_;
  fs::path store_ = home_.UserStore();
};

TEST_F(ImportJournalCommandsTest, UndoAndRedoSayWhichImportAndAreListedInTheReport) {
  Update("lucky.csv", 303, "America/Chicago");
  Update("later.csv", 305, "Asia/Tokyo");

  setenv("TZ", "America/Chicago", 1);
  const ProgramRun dry = Drawlens({"import", "--undo", "--dry-run"});
  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_TRUE(dry.out.starts_with(store_.string() +
                                  ": the undo would take back the update from later.csv of "))
      << dry.out;
  EXPECT_TRUE(dry.out.ends_with(" UTC: 2 drawings removed; nothing was written (--dry-run).\n"))
      << dry.out;
  EXPECT_EQ(Stored(), 305);

  const ProgramRun undo = Drawlens({"import", "--undo"});
  ASSERT_EQ(undo.exitCode, 0) << undo.err;
  EXPECT_TRUE(undo.out.starts_with(store_.string() + ": undid the update from later.csv of "))
      << undo.out;
  EXPECT_EQ(Stored(), 303);
  const ProgramRun again = Drawlens({"import", "--undo"});
  EXPECT_TRUE(again.out.find("undid the update from lucky.csv of ") != std::string::npos)
      << again.out;
  EXPECT_TRUE(again.out.ends_with(" UTC: 3 drawings removed.\n")) << again.out;
  EXPECT_EQ(Stored(), 300);

  const ProgramRun redo = Drawlens({"import", "--redo"});
  ASSERT_EQ(redo.exitCode, 0) << redo.err;
  EXPECT_TRUE(redo.out.find("redid the update from lucky.csv of ") != std::string::npos)
      << redo.out;
  EXPECT_TRUE(redo.out.ends_with(" UTC: 3 drawings added.\n")) << redo.out;
  EXPECT_EQ(Stored(), 303);

  const QJsonArray journal = Journal();
  ASSERT_EQ(journal.size(), 5);
  const QJsonObject first = journal[0].toObject();
  EXPECT_EQ(first.value("Kind").toString(), "update");
  EXPECT_TRUE(first.value("File").toString().endsWith("/lucky.csv"));
  EXPECT_EQ(first.value("Summary").toString(), "3 drawings added");
  EXPECT_EQ(first.value("State").toString(), "written");
  EXPECT_TRUE(first.value("At").toString().endsWith(" UTC"));
  EXPECT_EQ(journal[1].toObject().value("State").toString(), "undone");
  EXPECT_EQ(journal[4].toObject().value("Kind").toString(), "redo");
  EXPECT_EQ(journal[4].toObject().value("Target").toInt(), first.value("Id").toInt());

  // A new update leaves nothing to redo.
  Update("other.csv", 304, "UTC");
  const ProgramRun stale = Drawlens({"import", "--redo"});
  EXPECT_EQ(stale.exitCode, 1);
  EXPECT_NE(stale.err.find("there is nothing to redo"), std::string::npos) << stale.err;
  EXPECT_EQ(Drawlens({"import", "--undo", "--redo"}).exitCode, 2);
  EXPECT_EQ(Drawlens({"import", "--redo", "file.csv"}).exitCode, 2);
  for (const auto& entry : fs::directory_iterator(store_.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".bak-"), std::string::npos) << entry.path();
}

}  // namespace
