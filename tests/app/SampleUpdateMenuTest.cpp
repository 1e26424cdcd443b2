// The Data menu on the sample: an update that adds a drawing makes it a history
// of the user's, whose next conflict offers the file's or the stored numbers,
// and whose Export Results writes no comment lines of the sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"

namespace fs = std::filesystem;

namespace {

// Drives the Data menu through the GUI test environment, on a scratch store and an in-memory
// history that both begin as the embedded sample. A test writes a results file, picks a menu
// command and then answers the prompts in the order they come up, because an answer goes to
// whichever prompt is pending at that moment. The outcome is read from the state's history, the
// window title and the bytes of the exported file.
class SampleUpdateMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SqliteDrawStore::Opened made =
        SqliteDrawStore::Create((dir_ / "history.sqlite").string(), EmbeddedHistory());
    ASSERT_TRUE(made.store) << made.error;
    store_ = std::move(made.store);
    env.state.History = EmbeddedHistory();
    env.state.Store = store_.get();
    env.Main().SetTitle(MainTitle(env.state.History));
  }
  void TearDown() override {
    // The state holds a bare pointer to a store the fixture owns, so it is cleared before the
    // store is destroyed.
    env.state.Store = nullptr;
    store_.reset();
  }

  fs::path Results(const std::string& name, const DrawHistory& history) {
    std::ofstream(dir_ / name, std::ios::binary) << WriteHistoryCsv(history);
    return dir_ / name;
  }
  std::string Asked() {
    EXPECT_TRUE(env.app.PendingPrompt().has_value());
    // A failed EXPECT does not stop the test, so a missing prompt yields empty text instead of
    // being dereferenced.
    return env.app.PendingPrompt() ? env.app.PendingPrompt()->text : std::string();
  }
  std::vector<std::string> Choices() {
    return env.app.PendingPrompt() ? env.app.PendingPrompt()->choices : std::vector<std::string>();
  }
  void Answer(int choice, const std::string& path = {}) {
    ASSERT_TRUE(env.app.AnswerPrompt({choice, path}));
    env.app.ProcessPaints();
  }
  void Update(const fs::path& file) {
    ASSERT_TRUE(env.Menu(Command::UpdateFromResults));
    Answer(0, file.string());
  }

  GuiTestEnvironment env;
  ScratchDir dir_;
  std::unique_ptr<SqliteDrawStore> store_;
};

TEST_F(SampleUpdateMenuTest, AnUpdatedSampleIsAHistoryOfTheUsersEverywhereInTheMenu) {
  const Draw next = MakeDraw(3, 9, 12, 20, 28);
  // The sample's 364 drawings have indexes 0 to 363, so a file that starts at 364 holds just the
  // drawing after the last one and the count becomes 365.
  Update(Results("next.csv", HistoryFromArchive({next}, nullptr, 364)));
  Answer(0);  // "Update"
  Answer(0);  // what was done
  ASSERT_EQ(env.state.History.DrawCount, 365);
  EXPECT_EQ(env.Main().Title(), "Drawlens");

  // The sample's own numbers for its last drawing now conflict as any stored numbers do.
  const Draw other = MakeDraw(2, 4, 6, 8, 10);
  // Index 363 is the sample's last drawing, already stored, so this file conflicts with it instead
  // of adding to the history.
  Update(Results("other.csv", HistoryFromArchive({other}, nullptr, 363)));
  EXPECT_NE(Asked().find("1 drawing differs from the stored history:"), std::string::npos)
      << Asked();
  EXPECT_EQ(Choices(),
            (std::vector<std::string>{"Keep the Stored Numbers", "Take the File's Numbers"}));
  Answer(1);  // the file's
  Answer(0);  // "Update"
  Answer(0);
  std::vector<Draw> mixed = EmbeddedHistory().DrawArchive;
  mixed[363] = other;
  mixed.push_back(next);
  ASSERT_EQ(env.state.History.DrawArchive, mixed);

  const fs::path exported = dir_ / "exported.csv";
  ASSERT_TRUE(env.Menu(Command::ExportResults));
  Answer(0, exported.string());
  Answer(0);
  // WriteHistoryCsv writes no comment lines, so equal bytes also show that the sample's are gone.
  EXPECT_EQ(FileBytes(exported), WriteHistoryCsv(HistoryFromArchive(mixed)));
}

TEST_F(SampleUpdateMenuTest, TheSampleItselfIsExportedWithItsCommentLines) {
  const fs::path exported = dir_ / "exported.csv";
  ASSERT_TRUE(env.Menu(Command::ExportResults));
  Answer(0, exported.string());
  EXPECT_NE(Asked().find("Exported 364 draws"), std::string::npos) << Asked();
  EXPECT_EQ(FileBytes(exported), ExportHistoryCsv(EmbeddedHistory()));
  EXPECT_TRUE(FileBytes(exported).starts_with("# Drawlens embedded draw history"));
}

}  // namespace
