// Runs the built program's `render` command as a user or a script would.
#include <gtest/gtest.h>

#include "store/HistoryFile.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "analysis/RandomSet.h"
#include "app/SingleInstanceLock.h"
#include "store/HistoryFile.h"
#include "tests/support/ScratchHome.h"

namespace {

struct Result {
  int status = -1;
  QString errors;
};

class RenderCommandTest : public ::testing::Test {
 protected:
  Result Render(QStringList args) {
    QProcess p;
    QProcessEnvironment env = home_.Environment();
    // render must stay off screen even when told otherwise.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", ":99999");
    p.setProcessEnvironment(env);
    args.prepend("render");
    p.start(DRAWLENS_BINARY, args);
    if (!p.waitForFinished(60000)) {
      p.kill();
      p.waitForFinished();
      return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
  }

  static QStringList Steps(std::initializer_list<const char*> steps) {
    QStringList args;
    for (const char* step : steps) args << "--do" << step;
    return args;
  }

  QJsonObject State(std::initializer_list<const char*> steps, QStringList more = {}) {
    const QString path = out_.filePath("state.json");
    QFile::remove(path);
    const Result r = Render(Steps(steps) << "--state" << path << more);
    EXPECT_EQ(r.status, 0) << r.errors.toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  ScratchHome home_;
  QTemporaryDir out_;
};

constexpr QRgb LightGrey = 0xFFC0C0C0;

TEST_F(RenderCommandTest, OutWritesTheMainWindowWithItsPictureAndButtons) {
  const QString png = out_.filePath("main.png");
  const Result r = Render({"--out", png});
  ASSERT_EQ(r.status, 0) << r.errors.toStdString();
  const QImage shown = QImage(png).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(640, 440));

  const QImage picture =
      QImage(DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(147, 139));
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_EQ(shown.pixel(246 + x, 55 + y), picture.pixel(x, y)) << x << "," << y;

  // Outside the picture and the buttons the window is light grey; each button
  // covers its rectangle with something else.
  EXPECT_EQ(shown.pixel(245, 100), LightGrey);
  EXPECT_EQ(shown.pixel(5, 300), LightGrey);
  EXPECT_EQ(shown.pixel(635, 250), LightGrey);
  const QRect buttons[] = {{10, 260, 229, 35},
                           {90, 400, 229, 35},
                           {399, 260, 229, 35},
                           {319, 400, 229, 35},
                           {259, 260, 120, 70}};
  for (const QRect& b : buttons) {
    int other = 0;
    for (int y = b.top() + 2; y < b.bottom() - 2; ++y)
      for (int x = b.left() + 2; x < b.right() - 2; ++x) other += shown.pixel(x, y) != LightGrey;
    EXPECT_GT(other, b.width() * b.height() / 2) << b.x() << "," << b.y();
  }
}

TEST_F(RenderCommandTest, StateDescribesTheMainWindow) {
  const QJsonObject state = State({});
  EXPECT_EQ(state["ViewState"].toInt(), 0);
  EXPECT_EQ(state["TestedNumber"].toInt(), 1);
  EXPECT_EQ(state["WindowChoice"].toInt(), 0);
  EXPECT_EQ(state["DrawCount"].toInt(), 364);
  EXPECT_TRUE(state["dialog"].isNull());
  const QJsonArray windows = state["windows"].toArray();
  ASSERT_EQ(windows.size(), 1);
  const QJsonObject main = windows[0].toObject();
  EXPECT_EQ(main["title"].toString(), "Drawlens (sample history)");
  const QJsonArray controls = main["controls"].toArray();
  const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1008, 1007, 1006, 1009, 1010};
  ASSERT_EQ(controls.size(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(controls[i].toObject()["id"].toInt(), ids[i]);
  const QJsonObject exit = controls[10].toObject();
  EXPECT_EQ(exit["text"].toString(), "Exit Program");
  EXPECT_EQ(exit["x"].toInt(), 259);
  EXPECT_EQ(exit["height"].toInt(), 70);

  const QJsonArray menu = main["menu"].toArray();
  ASSERT_EQ(menu.size(), 4);
  EXPECT_EQ(menu[1].toObject()["text"].toString(), "Data");
  EXPECT_EQ(menu[2].toObject()["text"].toString(), "Tools");
  const QJsonObject about = menu[0].toObject();
  EXPECT_EQ(about["text"].toString(), "About");
  EXPECT_TRUE(about["command"].isNull());
  const QJsonObject aboutItem = about["items"].toArray()[0].toObject();
  EXPECT_EQ(aboutItem["text"].toString(), "About Drawlens");
  EXPECT_EQ(aboutItem["command"].toInt(), 12);
  EXPECT_TRUE(aboutItem["enabled"].toBool());
  EXPECT_EQ(menu[3].toObject()["items"].toArray().size(), 10);
}

TEST_F(RenderCommandTest, StepsOpenAViewAndTheStateFollowsThem) {
  const QJsonObject state = State({"button 1001", "button 1015", "button 1015"});
  EXPECT_EQ(state["ViewState"].toInt(), 2);
  EXPECT_EQ(state["TestedNumber"].toInt(), 29);
  const QJsonArray windows = state["windows"].toArray();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_EQ(windows[1].toObject()["title"].toString(), "Regression Analyzer");
  // The main window's About item is greyed below the view.
  const QJsonObject about = windows[0].toObject()["menu"].toArray()[0].toObject();
  EXPECT_FALSE(about["items"].toArray()[0].toObject()["enabled"].toBool());
  EXPECT_FALSE(state["texts"].toArray().isEmpty());

  const QJsonObject back = State({"button 1001", "button 1013"});
  EXPECT_EQ(back["ViewState"].toInt(), 0);
  EXPECT_EQ(back["windows"].toArray().size(), 1);
}

// The texts of --state are those of the final picture: pressing "Number UP" all
// round the numbers lists exactly what one press lists.
TEST_F(RenderCommandTest, StateListsTheTextsTheFinalPictureShows) {
  const auto texts = [this](int presses) {
    QStringList args{"--do", "button 1001"};
    for (int i = 0; i < presses; ++i)
      args << "--do"
           << "button 1016";
    const QString png = out_.filePath(QString("up%1.png").arg(presses));
    const QString json = out_.filePath(QString("up%1.json").arg(presses));
    const Result r = Render(args << "--out" << png << "--state" << json);
    EXPECT_EQ(r.status, 0) << r.errors.toStdString();
    QFile file(json);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList listed;
    for (const QJsonValue& t : QJsonDocument::fromJson(file.readAll())["texts"].toArray())
      listed << QString::fromUtf8(QJsonDocument(t.toObject()).toJson(QJsonDocument::Compact));
    listed.sort();
    return std::pair{listed, QImage(png)};
  };
  const auto [once, oncePicture] = texts(1);
  const auto [round, roundPicture] = texts(61);
  ASSERT_FALSE(once.isEmpty());
  EXPECT_EQ(roundPicture, oncePicture);
  EXPECT_EQ(round, once);
}

TEST_F(RenderCommandTest, AClickOnAButtonPressesIt) {
  EXPECT_EQ(State({"click 124 277"})["ViewState"].toInt(), 1);  // "Frequency Analyses"
  EXPECT_EQ(State({"click 5 5"})["ViewState"].toInt(), 0);
}

TEST_F(RenderCommandTest, AMainButtonUnderAViewDoesNothing) {
  const QJsonObject state = State({"button 1001", "button 1004@0"});
  EXPECT_EQ(state["ViewState"].toInt(), 2);
  EXPECT_EQ(state["windows"].toArray().size(), 2);
}

TEST_F(RenderCommandTest, AHelpItemOpensItsDialogAndOkClosesIt) {
  const QString png = out_.filePath("help.png");
  const Result r =
      Render(Steps({"menu 117"}) << "--out" << png << "--state" << out_.filePath("help.json"));
  ASSERT_EQ(r.status, 0) << r.errors.toStdString();
  const QImage shown(png);
  EXPECT_FALSE(shown.isNull());
  EXPECT_NE(shown.size(), QSize(640, 440));
  QFile file(out_.filePath("help.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject dialog = QJsonDocument::fromJson(file.readAll()).object()["dialog"].toObject();
  EXPECT_EQ(dialog["caption"].toString(), "Skipping Habit Table Help");

  EXPECT_TRUE(State({"menu 117", "ok"})["dialog"].isNull());
}

TEST_F(RenderCommandTest, KeysMoveTheFocusAndTheStateSaysWhereItIs) {
  const QJsonObject state = State({"button 1001", "key Tab Tab"});
  const QJsonObject view = state["windows"].toArray()[1].toObject();
  EXPECT_EQ(view["focus"].toInt(), 1016);
  EXPECT_TRUE(state["windows"].toArray()[0].toObject()["focus"].isNull());
  EXPECT_TRUE(view["accessibleDescription"].toString().startsWith(
      "Regression Analyzer, number 1: in the past 200 draws drawn "));
  EXPECT_TRUE(state["clipboard"].isNull());

  const QJsonObject pressed = State({"button 1001", "key Tab Tab Return", "key Escape"});
  EXPECT_EQ(pressed["TestedNumber"].toInt(), 2);
  EXPECT_EQ(pressed["ViewState"].toInt(), 0);
  EXPECT_TRUE(State({"key F1", "key Escape"})["dialog"].isNull());
  EXPECT_EQ(State({"button 1000", "close"})["ViewState"].toInt(), 0);
}

TEST_F(RenderCommandTest, ARightClickOpensTheMenuThatTheNextStepChoosesFrom) {
  const QJsonObject open = State({"button 1002", "rclick 10 20"});
  const QJsonObject view = open["windows"].toArray()[1].toObject();
  EXPECT_EQ(view["contextMenuOpenAt"].toArray(), (QJsonArray{10, 20}));
  const QJsonArray items = view["contextMenu"].toArray();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0].toObject()["text"].toString(), "Save Picture...");
  EXPECT_EQ(items[0].toObject()["shortcut"].toString(), "Ctrl+S");
  EXPECT_EQ(items[3].toObject()["text"].toString(), "Print...");

  const QJsonObject copied = State({"button 1003", "rclick 10 20", "menu 1402"});
  EXPECT_EQ(copied["clipboard"].toObject()["imageWidth"].toInt(), 640);
  EXPECT_EQ(copied["clipboard"].toObject()["imageHeight"].toInt(), 440);
  EXPECT_TRUE(
      copied["windows"].toArray()[1].toObject()["contextMenu"].toObject()["openAt"].isNull());
}

TEST_F(RenderCommandTest, SavePictureAndPrintAskForTheirFilesAsAnyFileDialog) {
  const QString saved = out_.filePath("saved.png");
  const QString shown = out_.filePath("shown.png");
  const QString pdf = out_.filePath("page.pdf");
  const Result r =
      Render(Steps({"button 1004", "key Left", "key Ctrl+S"}) << "--do"
                                                              << "file " + saved << "--do"
                                                              << "key Ctrl+P"
                                                              << "--do"
                                                              << "file " + pdf << "--out" << shown);
  ASSERT_EQ(r.status, 0) << r.errors.toStdString();
  EXPECT_EQ(QImage(saved), QImage(shown));
  QFile page(pdf);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.read(5).startsWith("%PDF-"));

  const QJsonObject asked = State({"button 1002", "key Ctrl+S"})["prompt"].toObject();
  EXPECT_EQ(asked["kind"].toString(), "save-file");
  EXPECT_EQ(asked["caption"].toString(), "Save Picture");
}

TEST_F(RenderCommandTest, ClockFixesTheRandomSet) {
  const NumberSet first = MakeRandomSet(TimeOfDay{23, 59, 59, 99});
  const QJsonArray startSet = State({}, {"--clock", "23:59:59.99"})["RandomSet"].toArray();
  ASSERT_EQ(startSet.size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(startSet[i].toInt(), first[i]) << i;

  const QJsonObject state = State({"button 1009", "button 1019"}, {"--clock", "09:08:07.65"});
  // The view shows the set in ascending order and keeps it so.
  NumberSet expected = MakeRandomSet(TimeOfDay{9, 8, 7, 65});
  std::sort(expected.begin(), expected.end());
  const QJsonArray set = state["RandomSet"].toArray();
  ASSERT_EQ(set.size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(set[i].toInt(), expected[i]) << i;
}

TEST_F(RenderCommandTest, AStepThatCannotBeCarriedOutStopsTheRunAndWritesNothing) {
  struct Case {
    const char* step;
    const char* before;
  };
  const Case cases[] = {
      {"button 1013", nullptr},     // the main window has no Exit
      {"button 1000@1", nullptr},   // no first-level view is open
      {"menu 110", "button 1000"},  // not in the Frequency Analyzer's menu
      {"ok", nullptr},              // no dialog
      {"click 640 10", nullptr},    // just outside the client area
      {"click 10 -1", nullptr},
      {"button 1001", "menu 12"},  // the About dialog holds up the window
      {"press 3", nullptr},
      {"key", nullptr},
      {"key Escape Bogus", nullptr},
      {"key Alt+H", nullptr},  // opens a popup, which render does not show
      {"rclick 0 440", nullptr},
      {"rclick 5", nullptr},
      {"close", "menu 12"},
      {"menu 1402", "button 1003"},  // the right-click menu is not open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const QString png = out_.filePath("never.png");
    const QString json = out_.filePath("never.json");
    QStringList args;
    if (c.before) args << "--do" << c.before;
    args << "--do" << c.step << "--out" << png << "--state" << json;
    const Result r = Render(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.errors.contains(c.step)) << r.errors.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(json));
  }
}

TEST_F(RenderCommandTest, RunsBesideARunningCopyAndLeavesTheUsersFilesAlone) {
  SingleInstanceLock held(QString::fromStdString(home_.LockFile().string()));
  ASSERT_EQ(held.Acquire(), SingleInstanceLock::Result::Acquired);
  const QString png = out_.filePath("main.png");
  const Result r = Render({"--out", png});
  EXPECT_EQ(r.status, 0) << r.errors.toStdString();
  EXPECT_TRUE(QFile::exists(png));
  QDirIterator files(QString::fromStdString(home_.DataHome().string()), QDir::Files,
                     QDirIterator::Subdirectories);
  EXPECT_FALSE(files.hasNext()) << "render wrote " << files.next().toStdString();
}

TEST_F(RenderCommandTest, TheDataPopupIsDrivenByFileChooseOkAndDrop) {
  // A store of 300 draws that are not the sample, written by render itself.
  const QString store = out_.filePath("store.csv");
  {
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "date,n1,n2,n3,n4,n5\n";
    for (int b = 0; b < 310; ++b)
      text += QByteArray::fromStdString(IsoDateOfDraw(b)) + "," + QByteArray::number(b % 26 + 1) +
              "," + QByteArray::number(b % 26 + 2) + ",28,29,30\n";
    file.write(text.left(text.indexOf(QByteArray::fromStdString(IsoDateOfDraw(300)))));
    QFile later(out_.filePath("later.csv"));
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.write(text);
  }
  const QString later = out_.filePath("later.csv");
  const QString file = "file " + later;
  const QString drop = "drop " + later;

  QJsonObject asked = State({}, Steps({"menu 1902"}) << "--do" << file << "--history" << store);
  EXPECT_EQ(asked["prompt"].toObject()["kind"].toString(), "question");
  EXPECT_TRUE(asked["prompt"].toObject()["text"].toString().startsWith(
      "later.csv: 310 drawings read; 300 unchanged, 10 to be added ("));
  EXPECT_EQ(asked["DrawCount"].toInt(), 300);
  EXPECT_EQ(asked["windows"].toArray()[0].toObject()["title"].toString(), "Drawlens");

  const QJsonObject done =
      State({}, QStringList{"--do", drop, "--do", "ok", "--do", "ok", "--history", store});
  EXPECT_TRUE(done["prompt"].isNull());
  EXPECT_EQ(done["DrawCount"].toInt(), 310);

  // Nothing but a question is answered by a choice, and a view takes no files.
  const Result wrong = Render(Steps({"choose 1"}));
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.errors.contains("no question is asked")) << wrong.errors.toStdString();
  const Result view = Render(Steps({"button 1000"}) << "--do" << drop);
  EXPECT_EQ(view.status, 2);
  EXPECT_TRUE(view.errors.contains("takes no dropped files")) << view.errors.toStdString();
}

}  // namespace
