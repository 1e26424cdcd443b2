// The right-click menu's picture commands and what a window tells screen readers.
#include "app/PictureCommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include "app/Commands.h"
#include "app/ViewFigures.h"
#include "store/EmbeddedHistory.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScratchHome.h"
#include "window/Keys.h"
#include "window/WindowFrame.h"

namespace {

// The picture `drawlens render` writes for the same steps.
QImage Rendered(const ScratchHome& home, const QStringList& steps) {
  QStringList args{"render"};
  for (const QString& step : steps) args << "--do" << step;
  const QString out = home.FilePath("rendered.png");
  args << "--out" << out;
  QProcess p;
  p.setProcessEnvironment(home.Environment());
  p.start(DRAWLENS_BINARY, args);
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QImage(out).convertToFormat(QImage::Format_RGB32);
}

class PictureCommands : public ::testing::Test {
 protected:
  PictureCommands() { QGuiApplication::clipboard()->clear(); }

  bool Choose(int command) {
    const bool chosen = env.Top().ChooseContextItem(command);
    env.app.ProcessPaints();
    return chosen;
  }

  ScratchHome home;
  GuiTestEnvironment env;
};

TEST_F(PictureCommands, CopyPictureCopiesWhatRenderDraws) {
  ASSERT_TRUE(env.Click(1001));
  ASSERT_TRUE(env.Click(Command::NumberUp));
  ASSERT_TRUE(Choose(Command::CopyPicture));
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), QSize(640, 440));
  EXPECT_EQ(copied, Rendered(home, {"button 1001", "button 1016"}));
}

// The file dialog asked for, answered with `path`, or cancelled without one.
bool AnswerFileDialog(GuiTestEnvironment& env, const char* caption, const std::string& path) {
  const std::optional<UserPrompt>& asked = env.app.PendingPrompt();
  if (!asked || asked->kind != UserPrompt::Kind::SaveFile || asked->caption != caption)
    return false;
  env.app.AnswerPrompt(path.empty() ? PromptAnswer{} : PromptAnswer{0, path});
  env.app.ProcessPaints();
  return true;
}

TEST_F(PictureCommands, SavePictureWritesThePngAsRenderDoesOrNothingAtAll) {
  ASSERT_TRUE(env.Click(1003));
  ASSERT_TRUE(Choose(Command::SavePicture));
  EXPECT_TRUE(env.app.PendingPrompt()->path.ends_with("/drawlens-overdue.png"));
  const std::string path = home.FilePath("overdue.png").toStdString();
  ASSERT_TRUE(AnswerFileDialog(env, "Save Picture", path));
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
            Rendered(home, {"button 1003"}));

  // A folder that is not there: nothing is written, and the user is told.
  const std::string nowhere = home.FilePath("missing/overdue.png").toStdString();
  ASSERT_TRUE(Choose(Command::SavePicture));
  ASSERT_TRUE(AnswerFileDialog(env, "Save Picture", nowhere));
  const std::optional<UserPrompt>& told = env.app.PendingPrompt();
  ASSERT_TRUE(told && told->kind == UserPrompt::Kind::Warning);
  EXPECT_NE(told->text.find("could not be saved as " + nowhere), std::string::npos) << told->text;
  env.app.AnswerPrompt({0, {}});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(nowhere).parent_path()));

  // Cancelled: nothing happens.
  std::filesystem::remove(path);
  env.Top().PressKey(KeyCode(Qt::Key_S, Qt::ControlModifier));
  ASSERT_TRUE(AnswerFileDialog(env, "Save Picture", ""));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(env.app.PendingPrompt());
}

TEST_F(PictureCommands, SavePictureLeavesWhatIsNotAFileAsItIs) {
  struct Kind {
    const char* phrase;
    std::function<void(const std::string&)> make;
    std::filesystem::file_type type;
  };
  const Kind kinds[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       std::filesystem::file_type::directory},
      {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
       std::filesystem::file_type::character},
  };
  ASSERT_TRUE(env.Click(1003));
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.phrase);
    const std::string path =
        home.FilePath(QString("picture-%1.png").arg(static_cast<int>(kind.type))).toStdString();
    kind.make(path);
    ASSERT_TRUE(Choose(Command::SavePicture));
    ASSERT_TRUE(AnswerFileDialog(env, "Save Picture", path));
    const std::optional<UserPrompt>& told = env.app.PendingPrompt();
    ASSERT_TRUE(told && told->kind == UserPrompt::Kind::Warning);
    EXPECT_EQ(told->text, "The picture could not be saved as " + path + ": it is " + kind.phrase +
                              ", not a file, so it is left as it is. Nothing was written; choose "
                              "another folder or file name.");
    env.app.AnswerPrompt({0, {}});
    EXPECT_EQ(std::filesystem::status(path).type(), kind.type);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  }
}

TEST_F(PictureCommands, PrintPrintsOnePage) {
  ASSERT_TRUE(env.Click(1000));
  env.Top().PressKey(KeyCode(Qt::Key_P, Qt::ControlModifier));
  const std::string pdf = home.FilePath("page.pdf").toStdString();
  ASSERT_TRUE(AnswerFileDialog(env, "Print", pdf));
  QFile printed(QString::fromStdString(pdf));
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));
}

TEST_F(PictureCommands, TheMainWindowCopiesItsPictureButHasNoFigures) {
  ASSERT_FALSE(Choose(Command::CopyFigures));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  ASSERT_TRUE(Choose(Command::CopyPicture));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(640, 440));
}

// The file a picture of each view is offered as.
struct NameCase : NamedCase {
  int viewState;
  int testedNumber, windowChoice, selectedDraw;
  std::string fileName;
};

class PictureNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNames, SayWhatThePictureShows) {
  AppState state;
  state.History = EmbeddedHistory();
  state.TestedNumber = static_cast<std::int16_t>(GetParam().testedNumber);
  state.WindowChoice = static_cast<std::int16_t>(GetParam().windowChoice);
  state.Selection.SelectedDraw = static_cast<std::int16_t>(GetParam().selectedDraw);
  EXPECT_EQ(PictureFileName(state, GetParam().viewState), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Views, PictureNames,
    ::testing::Values(NameCase{{"Main"}, 0, 1, 0, 0, "drawlens.png"},
                      NameCase{{"Frequency"}, 1, 1, 5, 0, "drawlens-frequency-10.png"},
                      NameCase{{"Regression"}, 2, 27, 1, 0, "drawlens-regression-27.png"},
                      NameCase{{"Conjunction"}, 3, 5, 2, 0, "drawlens-conjunction-5-100.png"},
                      NameCase{{"Overdue"}, 4, 1, 1, 0, "drawlens-overdue.png"},
                      NameCase{{"ChartDate"}, 5, 1, 1, 363, "drawlens-chart-date-1997-02-26.png"},
                      NameCase{{"Patterns"}, 6, 14, 1, 0, "drawlens-patterns-14.png"},
                      NameCase{{"EntryDate"}, 7, 1, 1, 364, "drawlens-entry-date-1997-02-28.png"},
                      NameCase{{"TrendDate"}, 8, 1, 1, 0, "drawlens-trend-date-1994-10-28.png"},
                      NameCase{{"SkipsOfEveryDraw"}, 9, 3, 6, 0, "drawlens-skips-3-all.png"},
                      NameCase{{"SkipsOfAWindow"}, 9, 3, 4, 0, "drawlens-skips-3-25.png"},
                      NameCase{{"Random"}, 10, 1, 1, 0, "drawlens-random.png"},
                      NameCase{{"Chart"}, 11, 1, 1, 1, "drawlens-frequency-chart-1994-10-31.png"},
                      NameCase{{"Trend"}, 12, 7, 1, 2, "drawlens-trend-7-1994-11-02.png"},
                      NameCase{{"Entry"}, 13, 1, 1, 364, "drawlens-entry-1997-02-28.png"}),
    CaseName);

TEST(ViewDescription, SaysWhatTheViewShowsAndFollowsItsRepaints) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(1001));
  QAccessibleInterface* client = QAccessible::queryAccessibleInterface(env.Top().Frame()->Client());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->text(QAccessible::Name), QStringLiteral("Regression Analyzer"));
  const std::string first = client->text(QAccessible::Description).toStdString();
  EXPECT_EQ(first.rfind("Regression Analyzer, number 1: in the past 200 draws drawn ", 0), 0u)
      << first;
  EXPECT_NE(first.find("expected 33.3; regression factor "), std::string::npos) << first;
  EXPECT_NE(first.find("In the past 10 draws drawn "), std::string::npos) << first;

  ASSERT_TRUE(env.Click(Command::NumberUp));
  const std::string second = client->text(QAccessible::Description).toStdString();
  EXPECT_EQ(second.rfind("Regression Analyzer, number 2:", 0), 0u) << second;
  EXPECT_EQ(env.Top().AccessibleDescription(), second);
}

TEST(ViewDescription, FollowsTheDirectRedrawsOfAView) {
  GuiTestEnvironment env;
  ASSERT_TRUE(env.Click(1006));
  EXPECT_NE(env.Top().AccessibleDescription().find("Wednesday February 26, 1997, draw 364 of 364, "
                                                   "numbers 1, 7, 10, 27 and 30."),
            std::string::npos)
      << env.Top().AccessibleDescription();
  ASSERT_TRUE(env.Click(Command::OneDrawAhead));
  EXPECT_NE(env.Top().AccessibleDescription().find("the next drawing, Friday February 28, 1997, "
                                                   "not entered yet."),
            std::string::npos)
      << env.Top().AccessibleDescription();
  ASSERT_TRUE(env.Click(Command::OpenSecondLevel));
  EXPECT_NE(env.Top().AccessibleDescription().find("no numbers selected; data is invalid"),
            std::string::npos)
      << env.Top().AccessibleDescription();
}

}  // namespace
