/*
 * Starts one X server per test suite and gives each test a scratch home, an environment for child
 * processes and helpers to drive the program with xdotool. Screenshots come from `import` and are
 * compared pixel by pixel with what the program's own render command draws. StartAndFindMain has
 * to run first, because it sets origin_, on which clicks, pixel reads and region comparisons rely.
 * Without a display the tests are skipped.
 */
#pragma once

// The real program in a real X server, with real mouse events, and the screen read back.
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
#include <string>
#include "tests/support/ChartColumns.h"

namespace e2e {

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// Tries the condition every 100 ms and once more after the deadline, so it runs at least once even
// with a timeout of 0. It blocks without handling Qt events; a condition that depends on them must
// process them itself.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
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
    // A given display leaves process_ null, so the destructor does not touch a server it did not
    // start.
    const QByteArray given = qgetenv("DRAWLENS_E2E_DISPLAY");
    if (!given.isEmpty()) {
      display_ = QString::fromLocal8Bit(given);
      return;
    }
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    // With -displayfd 1 the server picks a free display number and writes it to standard output,
    // so runs side by side do not collide.
    process_->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!process_->waitForStarted(5000)) return;
    QByteArray out;
    // The number may arrive in pieces, and the newline marks it complete: "99\n" becomes ":99".
    // There is no event loop here, so waitForReadyRead is what lets QProcess collect the output.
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
  // Empty when no server could be had, which SetUp takes as the sign to skip.
  const QString& Display() const { return display_; }

 private:
  std::unique_ptr<QProcess> process_;
  QString display_;
};

inline XServer* server = nullptr;

class DesktopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new XServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    // A missing server skips the test, but a missing tool on a present server fails it.
    if (server->Display().isEmpty()) GTEST_SKIP() << "no X server (install xvfb)";
    for (const char* tool : {"xdotool", "import"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is missing";
    ASSERT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath("runtime");
    // The runtime directory must be open to its owner alone. Qt complains on standard error
    // otherwise, and one test compares that output word for word.
    QFile::setPermissions(home_.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("DISPLAY", server->Display());
    env_.insert("QT_QPA_PLATFORM", "xcb");
    // Any scaling would shift the pixels and break the fixed coordinates and exact comparisons.
    env_.remove("QT_SCALE_FACTOR");
    env_.insert("HOME", home_.path());
    env_.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
    env_.insert("XDG_DATA_HOME", home_.filePath("data"));
    env_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    // RGB32 is also the format of the screenshots, so pixel values can be compared directly.
    picture_ =
        QImage(DRAWLENS_SOURCE_DIR "/resources/bitmap_1.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture_.isNull());
  }

  void TearDown() override {
    // Ends what a test left running, while the scratch home still exists.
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
    // The process lives on the heap, so the reference stays valid when the vector grows.
    return *programs_.back();
  }

  // Whether the program still runs and what it said, for a failure's message.
  static std::string ProgramState(QProcess& program) {
    const bool running = program.state() != QProcess::NotRunning;
    std::string state = running
                            ? "the program still runs"
                            : "the program ended with status " + std::to_string(program.exitCode());
    // Reading empties the buffer, so a second call would no longer include the same text.
    const QByteArray said = program.readAllStandardError();
    if (!said.isEmpty()) state += ", saying: " + said.toStdString();
    return state;
  }

  int Run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(program, args);
    // Also false when the program could not be started. Together with a timeout and a crash that
    // gives -1, which no normal exit code equals.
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
    // The anchors matter: "Frequency Chart" must not match "Frequency Chart - Select Date".
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}) == 0;
  }

  // How many windows of `program` are on the screen; an open popup menu is one more.
  int WindowsShown(const QProcess& program) {
    QByteArray out;
    if (Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())},
            &out) != 0)
      return 0;
    // xdotool prints one window id per line.
    return static_cast<int>(out.count('\n'));
  }

  QImage Screenshot() {
    QByteArray png;
    // A failed capture gives a null image, in which FindMainClient finds nothing, so a waiting
    // caller simply tries again.
    if (Run("import", {"-window", "root", "png:-"}, &png) != 0) return {};
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
  }

  // The client origin of the main window, found where its picture stands at (246,55).
  std::optional<ScreenPoint> FindMainClient(const QImage& screen) {
    const QRgb first = picture_.pixel(0, 0);
    for (int y = 0; y + picture_.height() <= screen.height(); ++y)
      for (int x = 0; x + picture_.width() <= screen.width(); ++x) {
        // Comparing one pixel first spares the full comparison at most positions.
        if (screen.pixel(x, y) != first) continue;
        if (SameRegion(screen, x, y, picture_, 0, 0, picture_.width(), picture_.height()))
          return ScreenPoint{x - 246, y - 55};
      }
    return std::nullopt;
  }

  static bool SameRegion(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w,
                         int h) {
    // Exact equality, with no tolerance. Both rectangles must lie inside their images.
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
    // Built once, since Qt allows one application object per process. It keeps referring to argc
    // and argv, so these are static as well.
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
    // --sync waits for the pointer to arrive before the click is sent.
    ASSERT_EQ(Run("xdotool", {"mousemove", "--sync", QString::number(origin_.x + x),
                              QString::number(origin_.y + y), "click", QString::number(button)}),
              0);
  }

  // What `drawlens render` draws for the same steps, to compare with the screen.
  QImage Rendered(const QStringList& steps) {
    // Run passes env_, so the renderer sees the same scratch home as the program, including draws
    // saved there. The image is loaded before the directory is removed.
    QTemporaryDir dir;
    QStringList args{"render"};
    for (const QString& step : steps) args << "--do" << step;
    const QString out = dir.filePath("view.png");
    args << "--out" << out;
    EXPECT_EQ(Run(DRAWLENS_BINARY, args), 0);
    return QImage(out).convertToFormat(QImage::Format_RGB32);
  }

  bool ScreenShows(const QImage& expected, int x, int y, int w, int h) {
    // Polls because painting takes time. `expected` uses client coordinates, while the screen is
    // shifted by origin_.
    return WaitUntil([&] {
      const QImage screen = Screenshot();
      return !screen.isNull() &&
             SameRegion(screen, origin_.x + x, origin_.y + y, expected, x, y, w, h);
    });
  }

  QRgb ScreenPixel(int x, int y) { return Screenshot().pixel(origin_.x + x, origin_.y + y); }

  void StartAndFindMain(QProcess*& program, const QString& title = kMainTitle) {
    // Set before the first assertion, so the caller's pointer is valid even if no window appears.
    program = &StartProgram();
    ASSERT_TRUE(WaitUntil([&] { return WindowShown(title); }))
        << "no main window; " << ProgramState(*program);
    std::optional<ScreenPoint> found;
    // A window can be listed before its picture is painted, hence this second wait.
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

}  // namespace e2e
