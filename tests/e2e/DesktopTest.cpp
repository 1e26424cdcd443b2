// Drives the real program in a real X server with real mouse events and reads
// the screen back, as a person at the desktop would see it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#include "tests/support/ChartColumns.h"

namespace {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < timeoutMs) {
    if (condition()) return true;
    QThread::msleep(100);
  }
  return condition();
}

// An X server of the test's own unless one is given in DRAWLENS_E2E_DISPLAY.
class XServer {
 public:
  XServer() {
    const QByteArray given = qgetenv("DRAWLENS_E2E_DISPLAY");
    if (!given.isEmpty()) {
      display_ = QString::fromLocal8Bit(given);
      return;
    }
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!process_->waitForStarted(5000)) return;
    QByteArray out;
    WaitUntil([&] {
      process_->waitForReadyRead(100);
      out += process_->readAllStandardOutput();
      return out.contains('\n');
    });
    if (out.contains('\n')) display_ = ":" + QString::fromLatin1(out.trimmed());
  }
  ~XServer() {
    if (process_) {
      process_->terminate();
      process_->waitForFinished(5000);
    }
  }
  const QString& Display() const { return display_; }

 private:
  std::unique_ptr<QProcess> process_;
  QString display_;
};

XServer* server = nullptr;

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new XServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    if (server->Display().isEmpty()) GTEST_SKIP() << "no X server (install xvfb)";
    for (const char* tool : {"xdotool", "import"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is missing";
    ASSERT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath("runtime");
    QFile::setPermissions(home_.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("DISPLAY", server->Display());
    env_.insert("QT_QPA_PLATFORM", "xcb");
    env_.remove("QT_SCALE_FACTOR");
    env_.insert("HOME", home_.path());
    env_.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
    env_.insert("XDG_DATA_HOME", home_.filePath("data"));
    env_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    picture_ =
        QImage(DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture_.isNull());
  }

  void TearDown() override {
    for (auto& p : programs_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(3000);
      }
  }

  QProcess& StartProgram() {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env_);
    process->start(DRAWLENS_BINARY, {});
    EXPECT_TRUE(process->waitForStarted(5000));
    programs_.push_back(std::move(process));
    return *programs_.back();
  }

  int Run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
      p.kill();
      p.waitForFinished();
      return -1;
    }
    if (out) *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }

  // The main window on the sample history, as xdotool's pattern.
  static constexpr const char* kMainTitle = "Drawlens \\(sample history\\)";

  // `title` is a pattern: brackets and dots need a backslash.
  bool WindowShown(const QString& title) {
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}) == 0;
  }

  // How many windows of `program` are on the screen; an open popup menu is one more.
  int WindowsShown(const QProcess& program) {
    QByteArray out;
    if (Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())},
            &out) != 0)
      return 0;
    return static_cast<int>(out.count('\n'));
  }

  QImage Screenshot() {
    QByteArray png;
    if (Run("import", {"-window", "root", "png:-"}, &png) != 0) return {};
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
  }

  // The client origin of the main window, found where its picture stands at (246,55).
  std::optional<ScreenPoint> FindMainClient(const QImage& screen) {
    const QRgb first = picture_.pixel(0, 0);
    for (int y = 0; y + picture_.height() <= screen.height(); ++y)
      for (int x = 0; x + picture_.width() <= screen.width(); ++x) {
        if (screen.pixel(x, y) != first) continue;
        if (SameRegion(screen, x, y, picture_, 0, 0, picture_.width(), picture_.height()))
          return ScreenPoint{x - 246, y - 55};
      }
    return std::nullopt;
  }

  static bool SameRegion(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w,
                         int h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y)) return false;
    return true;
  }

  // Real key presses, to whichever window has the keyboard.
  void Keys(const QStringList& keys) {
    ASSERT_EQ(Run("xdotool", QStringList{"key", "--delay", "150"} << keys), 0);
  }

  // A Qt application of the test's own on the server, to read the clipboard.
  static QGuiApplication& ClipboardReader() {
    static QGuiApplication* reader = [] {
      qputenv("DISPLAY", server->Display().toLocal8Bit());
      static int argc = 3;
      static char name[] = "e2e", platform[] = "-platform", xcb[] = "xcb";
      static char* argv[] = {name, platform, xcb, nullptr};
      return new QGuiApplication(argc, argv);
    }();
    return *reader;
  }

  void ClickClient(int x, int y, int button = 1) {
    ASSERT_EQ(Run("xdotool", {"mousemove", "--sync", QString::number(origin_.x + x),
                              QString::number(origin_.y + y), "click", QString::number(button)}),
              0);
  }

  // What `drawlens render` draws for the same steps, to compare with the screen.
  QImage Rendered(const QStringList& steps) {
    QTemporaryDir dir;
    QStringList args{"render"};
    for (const QString& step : steps) args << "--do" << step;
    const QString out = dir.filePath("view.png");
    args << "--out" << out;
    EXPECT_EQ(Run(DRAWLENS_BINARY, args), 0);
    return QImage(out).convertToFormat(QImage::Format_RGB32);
  }

  bool ScreenShows(const QImage& expected, int x, int y, int w, int h) {
    return WaitUntil([&] {
      const QImage screen = Screenshot();
      return !screen.isNull() &&
             SameRegion(screen, origin_.x + x, origin_.y + y, expected, x, y, w, h);
    });
  }

  QRgb ScreenPixel(int x, int y) { return Screenshot().pixel(origin_.x + x, origin_.y + y); }

  void StartAndFindMain(QProcess*& program, const QString& title = kMainTitle) {
    program = &StartProgram();
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(title); })) << "no main window";
    std::optional<ScreenPoint> found;
    ASSERT_TRUE(WaitUntil([&] { return (found = FindMainClient(Screenshot())).has_value(); }))
        << "the main window's picture is not on the screen";
    origin_ = *found;
  }

  QTemporaryDir home_;
  QProcessEnvironment env_;
  QImage picture_;
  ScreenPoint origin_;
  std::vector<std::unique_ptr<QProcess>> programs_;
};

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Purple = 0xFF7F007F;
constexpr QRgb LightGrey = 0xFFC0C0C0;

TEST_F(DesktopTest, FrequencyAnalysesShowsItsChartAndExitReturnsToTheMainWindow) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(124, 277);  // "Frequency Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyzer"); }));
  ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(1, 200) == Red; })) << "no red frame";
  // Every bar starts on the base line in purple (the shortest is one pixel).
  const QImage screen = Screenshot();
  for (int n = 1; n <= 30; ++n)
    EXPECT_EQ(screen.pixel(origin_.x + BarX(n), origin_.y + 355), Purple) << "bar " << n;
  EXPECT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));

  ClickClient(579, 415);  // "Exit"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyzer"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, NumberUpChangesTheTestedNumberOfTheRegressionAnalyzer) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(144, 312);  // "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  ASSERT_TRUE(ScreenShows(Rendered({"button 1001"}), 480, 0, 160, 20));
  ClickClient(319, 415);  // "Number UP"
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 480, 0, 160, 20))
      << "the tested number did not become 2";
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 0, 0, 640, 394));
}

TEST_F(DesktopTest, ClickingANumberOfTheDataEntryGridSelectsIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(453, 382);  // "Enter New or Change Old Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New or Change Old Data - Select Date"); }));
  ClickClient(473, 340);  // "Enter/Change Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New Data"); }));
  // The most recent draw is 1, 7, 10, 27, 30; clicking 27 takes it out of the entry.
  const int column = (27 - 1) / 7, row = (27 - 1) % 7;
  ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == Red; }));
  ClickClient(41 * column + 92, 39 * row + 158);
  EXPECT_TRUE(
      WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == LightGrey; }));
  EXPECT_TRUE(
      ScreenShows(Rendered({"button 1006", "button 1020",
                            QString("click %1 %2").arg(41 * column + 92).arg(39 * row + 158)}),
                  0, 0, 350, 440));

  ClickClient(492, 396);  // "Exit without Saving"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Enter New Data"); }));
  ClickClient(473, 400);  // "Exit" of the select-date view
  ASSERT_TRUE(
      WaitUntil([&] { return !WindowShown("Enter New or Change Old Data - Select Date"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
}

TEST_F(DesktopTest, ADrawEnteredIsStillThereAfterARestartAndTheChartReachesIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  ClickClient(453, 382);  // "Enter New or Change Old Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New or Change Old Data - Select Date"); }));
  ClickClient(235, 330);  // "1 Draw Ahead": the drawing after the last one
  ClickClient(473, 340);  // "Enter/Change Data"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Enter New Data"); }));
  for (int n : {3, 8, 15, 27, 30}) {
    const int column = (n - 1) / 7, row = (n - 1) % 7;
    ClickClient(41 * column + 92, 39 * row + 158);
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(41 * column + 80, 39 * row + 160) == Red; }))
        << "number " << n << " was not selected";
  }
  ClickClient(492, 180);  // "Save New Data and Exit"
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Enter New Data"); }))
      << "the draw was not saved";
  ClickClient(473, 400);  // "Exit" of the select-date view
  ASSERT_TRUE(
      WaitUntil([&] { return !WindowShown("Enter New or Change Old Data - Select Date"); }));
  ClickClient(319, 295);  // "Exit Program"
  ASSERT_TRUE(program->waitForFinished(10000));
  ASSERT_EQ(program->exitCode(), 0);

  QByteArray exported;
  ASSERT_EQ(Run(DRAWLENS_BINARY, {"export"}, &exported), 0);
  EXPECT_TRUE(exported.endsWith("1997-02-28,3,8,15,27,30\n")) << exported.right(80).constData();

  // With a drawing of the user's the history is no longer the sample.
  StartAndFindMain(program, "Drawlens");
  ClickClient(204, 417);  // "Frequency Chart"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Chart - Select Date"); }));
  ClickClient(473, 340);  // "View Chart", on the newest draw
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Chart"); }));
  EXPECT_TRUE(ScreenShows(Rendered({"button 1004", "button 1020"}), 0, 0, 640, 394))
      << "the chart does not end with the saved draw";
}

TEST_F(DesktopTest, ARightClickOnTheFrequencyAnalyzerOpensTheRandomnessTestAndLeavesTheChartAlone) {
  QProcess* program = nullptr;
  StartAndFindMain(program);
  ClickClient(124, 277);  // "Frequency Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyzer"); }));
  ASSERT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));

  const int windows = WindowsShown(*program);
  ClickClient(300, 200, 3);
  ASSERT_TRUE(WaitUntil([&] { return WindowsShown(*program) > windows; })) << "no popup";
  // The popup's one item, by the keyboard.
  Keys({"Down", "Return"});
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Randomness Test"); })) << "no dialog";
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Randomness Test"); })) << "still open";
  EXPECT_TRUE(ScreenShows(Rendered({"button 1000"}), 0, 0, 640, 394));
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, TabAndEnterPressAButtonAndEscLeavesTheView) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  Keys({"Tab", "Tab", "Return"});  // the second button, "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001"}), 0, 0, 640, 394));
  Keys({"Up"});
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 0, 0, 640, 394))
      << "Up did not raise the tested number";
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Regression Analyzer"); }));
  EXPECT_TRUE(WaitUntil([&] { return FindMainClient(Screenshot()).has_value(); }));
}

TEST_F(DesktopTest, F1ShowsTheHelpAndEscClosesIt) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  Keys({"F1"});
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyses Help"); }));
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyses Help"); }));
  EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(DesktopTest, AltAndALetterOpenAMenuAndEscGivesTheKeysBackToTheWindow) {
  QProcess* program = nullptr;
  StartAndFindMain(program);

  Keys({"alt+h", "Return"});  // the Help popup, on its first item
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Frequency Analyses Help"); }))
      << "Alt+H did not open the Help popup";
  Keys({"Escape"});
  ASSERT_TRUE(WaitUntil([&] { return !WindowShown("Frequency Analyses Help"); }));

  // Esc closes a popup and leaves the menu bar: the next key is the view's again.
  ClickClient(144, 312);  // "Regression Analyses"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("Regression Analyzer"); }));
  ASSERT_TRUE(ScreenShows(Rendered({"button 1001"}), 480, 0, 160, 20));
  const int windows = WindowsShown(*program);
  Keys({"alt+n"});
  ASSERT_TRUE(WaitUntil([&] { return WindowsShown(*program) > windows; })) << "no popup";
  Keys({"Escape", "Up"});
  EXPECT_TRUE(ScreenShows(Rendered({"button 1001", "button 1016"}), 480, 0, 160, 20))
      << "Up after Esc did not reach the view";
}

TEST_F(DesktopTest, CtrlCCopiesThePictureOfTheView) {
  QProcess* program = nullptr;
  StartAndFindMain(program);
  QClipboard* clipboard = ClipboardReader().clipboard();

  ClickClient(184, 382);  // "'OVERDUE' Chart"
  ASSERT_TRUE(WaitUntil([&] { return WindowShown("'OVERDUE' Chart"); }));
  const QImage expected = Rendered({"button 1003"});
  ASSERT_TRUE(ScreenShows(expected, 0, 0, 640, 394));
  Keys({"ctrl+c"});
  QImage copied;
  EXPECT_TRUE(WaitUntil([&] {
    QCoreApplication::processEvents();
    copied = clipboard->image().convertToFormat(QImage::Format_RGB32);
    return copied.size() == QSize(640, 440);
  })) << "nothing was copied";
  EXPECT_EQ(copied, expected);
}

TEST_F(DesktopTest, ASecondCopyEndsAtOnceAndExitProgramEndsTheFirst) {
  QProcess* first = nullptr;
  StartAndFindMain(first);

  QProcess& second = StartProgram();
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(second.readAllStandardError(),
            "drawlens: Drawlens is already running; its window is brought to the front.\n");
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_TRUE(WindowShown(kMainTitle));

  ClickClient(319, 295);  // "Exit Program"
  ASSERT_TRUE(first->waitForFinished(10000)) << "the program did not end";
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);
}

}  // namespace
