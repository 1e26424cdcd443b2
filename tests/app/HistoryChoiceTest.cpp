// Start-up on a store that cannot be opened: the user is told what is wrong
// and where, and may go on with the sample history, which is never saved.
#include "app/HistoryChoice.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchHome.h"

namespace fs = std::filesystem;

namespace {

class HistoryChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_.Enter();
    fs::create_directories(home_.UserStore().parent_path());
    std::ofstream(home_.UserStore()) << "not a store\n";
  }

  ScratchHome home_;
};

TEST_F(HistoryChoiceTest, ABadStoreIsNamedAndTheSampleHistoryOfferedInstead) {
  std::string asked;
  const std::optional<OpenedHistory> opened =
      HistoryToWorkOn(std::nullopt, [&](const std::string& error) {
        asked = error;
        return true;
      });
  EXPECT_EQ(asked, "The draw store " + home_.UserStore().string() +
                       " is not a Drawlens draw store (it is not an SQLite database).");
  ASSERT_TRUE(opened);
  ASSERT_TRUE(opened->history);
  EXPECT_TRUE(opened->history->DrawArchive == EmbeddedHistory().DrawArchive);
  EXPECT_FALSE(opened->store) << "the sample history is never saved";
  EXPECT_EQ(FileBytes(home_.UserStore()), "not a store\n");

  EXPECT_FALSE(HistoryToWorkOn(std::nullopt, [](const std::string&) { return false; }));
}

TEST_F(HistoryChoiceTest, AGoodStoreIsOpenedWithoutAQuestion) {
  fs::remove(home_.UserStore());
  bool asked = false;
  const std::optional<OpenedHistory> opened = HistoryToWorkOn(std::nullopt, [&](const auto&) {
    asked = true;
    return false;
  });
  EXPECT_FALSE(asked);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->store);
}

TEST_F(HistoryChoiceTest, AResultsFileOfAnotherShapeIsReadAndSaysAtOnceThatNothingIsSaved) {
  const fs::path results = home_.Path() / "results.csv";
  std::string text = WriteHistoryCsv(EmbeddedHistory());
  std::replace(text.begin(), text.end(), ',', ';');
  std::ofstream(results) << text;
  bool asked = false;
  ::testing::internal::CaptureStderr();
  const std::optional<OpenedHistory> opened =
      HistoryToWorkOn(results.string(), [&](const std::string&) { return asked = true; });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(asked);
  ASSERT_TRUE(opened && opened->history);
  EXPECT_FALSE(opened->store);
  EXPECT_EQ(said, "drawlens: " + opened->error + "\n");
  EXPECT_NE(said.find("is not in Drawlens's own format"), std::string::npos) << said;
}

// What the message box showed before the test pressed one of its buttons.
struct Seen {
  QString shown;
  QString informative;
  QStringList buttons;
};

TEST_F(HistoryChoiceTest, TheQuestionShowsTheErrorAndTheTwoWaysOn) {
  GuiApplication();
  for (const auto& [answer, expected] :
       {std::pair{"Quit", false}, std::pair{"Start with the sample history", true}}) {
    SCOPED_TRACE(answer);
    Seen seen;
    QTimer::singleShot(0, [&seen, answer = QString(answer)] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen.shown = box->text();
      seen.informative = box->informativeText();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) button->click();
    });
    EXPECT_EQ(OfferSampleHistory("The draw store /x/history.sqlite is damaged."), expected);
    EXPECT_EQ(seen.shown,
              "The draw history cannot be opened.\n\nThe draw store /x/history.sqlite is damaged.");
    EXPECT_TRUE(seen.informative.contains("sample history")) << seen.informative.toStdString();
    EXPECT_TRUE(seen.informative.contains("It is not saved")) << seen.informative.toStdString();
    EXPECT_EQ(seen.buttons.size(), 2);
  }
}

}  // namespace
