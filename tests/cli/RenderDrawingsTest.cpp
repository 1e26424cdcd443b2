// Drives Data > "Drawings..." through `drawlens render` as a script would.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <fstream>

#include "store/EmbeddedHistory.h"
#include "store/HistoryFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchHome.h"

namespace {

class RenderDrawings : public ::testing::Test {
 protected:
  struct Rendered {
    int status = -1;
    QString errors;
    QJsonObject state;
  };

  Rendered Render(const QStringList& steps, const QString& png = {}) {
    const QString statePath = home_.FilePath("state.json");
    QStringList args{"render", "--history", QString::fromStdString(history_.string()), "--state",
                     statePath};
    for (const QString& step : steps) args << "--do" << step;
    if (!png.isEmpty()) args << "--out" << png;
    QFile::remove(statePath);
    QProcess p;
    p.setProcessEnvironment(home_.Environment());
    p.start(DRAWLENS_BINARY, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    Rendered run{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()), {}};
    QFile file(statePath);
    if (file.open(QIODevice::ReadOnly))
      run.state = QJsonDocument::fromJson(file.readAll()).object();
    return run;
  }

  static QJsonObject Widget(const QJsonObject& state, const QString& name) {
    for (const auto& widget : state["dialog"].toObject()["widgets"].toArray())
      if (widget.toObject()["name"].toString() == name) return widget.toObject();
    ADD_FAILURE() << "no widget " << name.toStdString();
    return {};
  }

  ScratchHome home_;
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

}  // namespace
