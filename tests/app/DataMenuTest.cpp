#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GuiStoreTest.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestDraws.h"
#include "window/WindowFrame.h"

namespace fs = std::filesystem;

namespace {

std::vector<Draw> Archive(int count) {
  return ConsecutiveDraws(count, 5);
}

// The headless program on a store of its own in a folder of the test's.
class DataMenuTest : public GuiStoreTest {
 protected:
  void SetUp() override { UseStore(EmbeddedHistory()); }

  int StoredCount() const { return store_->LoadHistory().history->DrawCount; }

  fs::path Results(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  const UserPrompt& Asked() {
    static const UserPrompt none{};
    EXPECT_TRUE(env.app.PendingPrompt().has_value());
    return env.app.PendingPrompt() ? *env.app.PendingPrompt() : none;
  }
  void Answer(int choice, const std::string& path = {}) {
    ASSERT_TRUE(env.app.AnswerPrompt({choice, path}));
    env.app.ProcessPaints();
  }
};

TEST_F(DataMenuTest, ImportAsksForAFileShowsWhatItWouldDoAndWritesOnlyWhenTold) {
  const fs::path results =
      Results("results.csv", WriteHistoryCsv(HistoryFromArchive(Archive(250))));
  const std::string before = FileBytes(storePath());

  ASSERT_TRUE(env.Menu(Command::ImportResults));
  EXPECT_EQ(Asked().kind, UserPrompt::Kind::OpenFile);
  EXPECT_EQ(Asked().caption, "Import Results");
  Answer(0, results.string());
  EXPECT_EQ(Asked().kind, UserPrompt::Kind::Question);
  EXPECT_TRUE(Asked().text.starts_with("results.csv: 250 drawings read; ")) << Asked().text;
  EXPECT_NE(Asked().text.find("114 to be removed"), std::string::npos) << Asked().text;
  EXPECT_EQ(Asked().choices, std::vector<std::string>{"Import"});
  Answer(-1);
  EXPECT_FALSE(env.app.PendingPrompt());
  EXPECT_EQ(FileBytes(storePath()), before);
  EXPECT_EQ(env.state.History.DrawCount, 364);

  ASSERT_TRUE(env.Menu(Command::ImportResults));
  Answer(0, results.string());
  Answer(0);
  EXPECT_EQ(Asked().kind, UserPrompt::Kind::Message);
  EXPECT_NE(Asked().text.find("; \"Undo Last Import\" takes it back."), std::string::npos)
      << Asked().text;
  Answer(0);
  EXPECT_EQ(StoredCount(), 250);
  EXPECT_EQ(env.state.History.DrawCount, 250);
  EXPECT_EQ(env.Main().Title(), "Drawlens");
  // The views use the new history at once.
  ASSERT_TRUE(env.Click(1006));
  EXPECT_EQ(env.state.Selection.EntryDrawCount, 250);
  ASSERT_TRUE(env.Click(1013));

  ASSERT_TRUE(env.Menu(Command::UndoLastImport));
  EXPECT_TRUE(Asked().text.starts_with("Take back the import from results.csv of "))
      << Asked().text;
  EXPECT_TRUE(Asked().text.ends_with(" UTC: 114 drawings added, 250 drawings changed?"))
      << Asked().text;
  Answer(0);
  EXPECT_TRUE(Asked().text.starts_with("Undid the import from results.csv")) << Asked().text;
  Answer(0);
  EXPECT_EQ(StoredCount(), 364);
  EXPECT_EQ(env.state.History.DrawArchive, EmbeddedHistory().DrawArchive);
  EXPECT_EQ(env.Main().Title(), "Drawlens (sample history)");
}

TEST_F(DataMenuTest, TheDataItemsAreGreyedWhileAViewIsOpen) {
  const int items[] = {Command::ImportResults, Command::UpdateFromResults, Command::ExportResults,
                       Command::UndoLastImport};
  ASSERT_TRUE(env.Click(1000));
  for (int item : items) {
    EXPECT_FALSE(env.Main().GetMenu().Find(item)->enabled) << item;
    EXPECT_FALSE(env.Main().Frame()->Action(item)->isEnabled()) << item;
  }
  EXPECT_FALSE(env.Main().AcceptsFileDrops());
  ASSERT_TRUE(env.Click(1013));
  for (int item : items) EXPECT_TRUE(env.Main().GetMenu().Find(item)->enabled) << item;
  EXPECT_TRUE(env.Main().AcceptsFileDrops());
}

TEST_F(DataMenuTest, AFileDroppedOnTheMainWindowStartsAnUpdate) {
  UseStore(HistoryFromArchive(Archive(300)));
  const std::vector<Draw> later = Archive(320);
  std::string text;
  for (int b = 319; b >= 290; --b) {
    text += IsoDateOfDraw(b);
    const Draw draw = b == 295 ? Draw{{1, 2, 3, 4, 5}} : later[static_cast<std::size_t>(b)];
    for (auto n : draw.Numbers()) text += " " + std::to_string(n);
    text += "\n";
  }
  const fs::path results = Results("later.txt", text);

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(results.string()))});
  WindowFrame* frame = env.Main().Frame();
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &drop);

  // Drawing 295 differs: the update asks which numbers to keep.
  EXPECT_EQ(Asked().caption, "Update from Results");
  EXPECT_EQ(Asked().choices,
            (std::vector<std::string>{"Keep the Stored Numbers", "Take the File's Numbers"}));
  EXPECT_NE(Asked().text.find(IsoDateOfDraw(295) + " (line 25): stored "), std::string::npos)
      << Asked().text;
  Answer(0);  // the default button
  EXPECT_TRUE(
      Asked().text.starts_with("later.txt: 30 drawings read; 9 unchanged, 1 differing, "
                               "to be kept as stored, 20 to be added ("))
      << Asked().text;
  Answer(0);
  Answer(0);
  EXPECT_EQ(StoredCount(), 320);
  EXPECT_EQ(env.state.History.DrawArchive[295], Archive(300)[295]);
}

TEST_F(DataMenuTest, ARefusedFileShowsTheFirstTenProblemsAndHowManyMore) {
  std::string text = "date,n1,n2,n3,n4,n5\n";
  for (int b = 0; b < 215; ++b)
    text += IsoDateOfDraw(b) + (b % 10 == 3 ? ",1,2,3,4,0\n" : ",1,2,3,4,5\n");
  const fs::path results = Results("bad.csv", text);
  const std::string before = FileBytes(storePath());
  ASSERT_TRUE(env.Menu(Command::ImportResults));
  Answer(0, results.string());
  EXPECT_EQ(Asked().kind, UserPrompt::Kind::Warning);
  EXPECT_EQ(Asked().text, "bad.csv cannot be used; nothing was written.");
  EXPECT_TRUE(Asked().details.starts_with("bad.csv:5: number 5 is \"0\"")) << Asked().details;
  EXPECT_TRUE(Asked().details.ends_with("\n... and 12 more problems.")) << Asked().details;
  Answer(0);
  EXPECT_EQ(FileBytes(storePath()), before);
}

TEST_F(DataMenuTest, WithoutAStoreNothingIsImportedAndTheMessageSaysWhy) {
  env.state.Store = nullptr;
  ASSERT_TRUE(env.Menu(Command::UpdateFromResults));
  EXPECT_EQ(Asked().kind, UserPrompt::Kind::Warning);
  EXPECT_NE(Asked().text.find("it has no draw store"), std::string::npos) << Asked().text;
}

}  // namespace
