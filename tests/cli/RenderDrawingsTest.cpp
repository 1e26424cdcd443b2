// Drives Data > "Drawings..." through `drawlens render` as a script would.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <fstream>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/DialogRenderTest.h"
#include "tests/support/FileBytes.h"

namespace {

class RenderDrawings : public DialogRenderTest {
 protected:
  RenderDrawings() { options_ << "--history" << QString::fromStdString(history_.string()); }

  std::filesystem::path history_ = [this] {
    const std::filesystem::path path = home_ / "history.csv";
    std::ofstream(path, std::ios::binary) << WriteHistoryCsv(EmbeddedHistory());
    return path;
  }();
};

TEST_F(RenderDrawings, SearchesByNumbersAndByDate) {
  const QString png = home_.FilePath("drawings.png");
  Rendered run = Render({"menu 1907", "set findNumbers 7 27"}, png);
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(run.state["dialog"].toObject()["name"].toString(), "Drawings");
  EXPECT_EQ(Widget(run.state, "message")["text"].toString(), "15 drawings hold 7 and 27.");
  EXPECT_EQ(Widget(run.state, "drawings")["rows"].toArray().size(), 364);
  EXPECT_FALSE(QImage(png).isNull());

  run = Render({"menu 1907", "key Ctrl+F", "type 12/31/95", "key Return"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Widget(run.state, "message")["text"].toString(),
            "No drawing on 1995-12-31; the nearest is Monday January 1, 1996.");
  EXPECT_EQ(run.state["dialog"].toObject()["focus"].toString(), "drawings");
}

TEST_F(RenderDrawings, CorrectsADrawingFromTheKeyboardIntoTheHistoryFile) {
  const Rendered run =
      Render({"menu 1907", "key Down", "key Return", "type 1 2 3 4 5", "key Return"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Widget(run.state, "message")["text"].toString(),
            "Saved the drawing of Monday February 24, 1997: 1, 2, 3, 4, 5.");
  const HistoryLoad load = LoadHistoryFile(history_.string());
  ASSERT_TRUE(load.history) << load.error;
  EXPECT_TRUE(load.history->DrawArchive[362] == (Draw{{1, 2, 3, 4, 5}}));

  const std::string before = FileBytes(history_);
  const Rendered refused =
      Render({"menu 1907", "key Down", "key Return", "type 1 2 3 4 99", "key Return"});
  ASSERT_EQ(refused.status, 0) << refused.errors.toStdString();
  EXPECT_EQ(Widget(refused.state, "message")["text"].toString(),
            "The drawing of Monday February 24, 1997 is left as it was: number 5 is \"99\", "
            "expected a whole number from 1 to 30.");
  EXPECT_EQ(FileBytes(history_), before);
}

// The file of an export is asked as every other file is, so a script answers it.
TEST_F(RenderDrawings, ExportsTheChosenDrawingsToTheFileTheScriptNames) {
  const std::filesystem::path csv = home_ / "chosen.csv";
  const Rendered run = Render(
      {"menu 1907", "key Ctrl+A", "press export", "file " + QString::fromStdString(csv.string())});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Widget(run.state, "message")["text"].toString().toStdString(),
            "Exported 364 drawings to " + csv.string() + ".");
  const std::string text = FileBytes(csv);
  EXPECT_EQ(text.substr(0, text.find('\n')), "date,n1,n2,n3,n4,n5");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 365);
}

}  // namespace
