// Only one copy of the program runs; a lock left by a crashed copy does not
// keep the next one from starting, whatever its file says, and a second copy
// brings the first to the front.
#include "app/SingleInstanceLock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "app/RunningCopyChannel.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/LiveDrawlens.h"
#include "tests/support/ScratchHome.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto& p : programs_) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished(5000);
    }
  }

  QString LockPath() const { return QString::fromStdString(home_.LockFile().string()); }

  // The program itself, on the offscreen platform with a home of the test's own.
  QProcess& Start() {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = home_.Environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->start(DRAWLENS_BINARY, {});
    EXPECT_TRUE(p->waitForStarted(5000));
    programs_.push_back(std::move(p));
    return *programs_.back();
  }

  // The lock file names its holder only once the holder has the lock, so
  // waiting for a name never takes the lock from a copy that is starting.
  bool WaitForLock() {
    for (int i = 0; i < 200; ++i) {
      if (LockOwner() != 0) return true;
      QThread::msleep(50);
    }
    return false;
  }

  // The process the lock file names, 0 for none.
  qint64 LockOwner() const {
    QFile file(LockPath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readLine().trimmed().toLongLong();
  }

  void WriteLockFile(const QByteArray& text) const {
    QFile file(LockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  // Waits until `program` holds the lock; false if it ends first.
  bool WaitUntilHeldBy(QProcess& program) {
    while (LockOwner() != program.processId())
      if (program.waitForFinished(50)) return false;
    return true;
  }

  ScratchHome home_;
  std::vector<std::unique_ptr<QProcess>> programs_;
};

TEST_F(SingleInstanceTest, ALockHeldByALiveCopyIsNotTaken) {
  SingleInstanceLock first(LockPath());
  ASSERT_EQ(first.Acquire(), SingleInstanceLock::Result::Acquired);
  SingleInstanceLock second(LockPath());
  EXPECT_EQ(second.Acquire(), SingleInstanceLock::Result::HeldByAnother);
}

TEST_F(SingleInstanceTest, ALockWhoseOwnerHasEndedIsTakenOver) {
  // A lock file naming a process that no longer runs, as a crash leaves it.
  QProcess gone;
  gone.start("sh", {"-c", "echo $$"});
  ASSERT_TRUE(gone.waitForFinished(5000));
  const QByteArray pid = gone.readAllStandardOutput().trimmed();
  ASSERT_FALSE(pid.isEmpty());
  QFile file(LockPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pid + "\ndrawlens\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  file.close();
  SingleInstanceLock lock(LockPath());
  EXPECT_EQ(lock.Acquire(), SingleInstanceLock::Result::Acquired);
}

// Only a holder's kernel lock keeps the lock; what a file nobody holds says
// (written a moment ago, damaged, naming a live drawlens) never does.
TEST_F(SingleInstanceTest, ALockFileNobodyHoldsIsTakenWhateverItSays) {
  const LiveDrawlens live(home_.Path());
  const struct {
    const char* left;
    QByteArray text;
  } cases[] = {
      {"an empty file", ""},
      {"a damaged file", "\x01\x02 not a lock\n"},
      {"a live process called drawlens", QByteArray::fromStdString(live.LockText())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    WriteLockFile(c.text);
    SingleInstanceLock lock(LockPath());
    ASSERT_EQ(lock.Acquire(), SingleInstanceLock::Result::Acquired);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid()) << "the holder is not named";
  }
}

// The holder empties its lock file before it names itself there; through a
// link that would empty another file.
TEST_F(SingleInstanceTest, ALockPathThatIsALinkIsNeitherFollowedNorTaken) {
  const QString precious = QString::fromStdString((home_ / "precious.txt").string());
  QFile file(precious);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep me\n");
  file.close();
  ASSERT_TRUE(QFile::link(precious, LockPath()));
  SingleInstanceLock lock(LockPath());
  EXPECT_EQ(lock.Acquire(), SingleInstanceLock::Result::Unavailable);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "keep me\n");
}

TEST_F(SingleInstanceTest, ASecondCopyEndsAtOnceWithStatusZero) {
  QProcess& first = Start();
  ASSERT_TRUE(WaitForLock()) << "the first copy took no lock";
  QProcess& second = Start();
  ASSERT_TRUE(second.waitForFinished(-1));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(LockOwner(), first.processId()) << "the second copy took the first one's lock";
}

TEST_F(SingleInstanceTest, ASecondCopyBringsTheRunningOneToTheFrontAndSaysSo) {
  QProcess& first = Start();
  const QString socket = QString::fromStdString((home_.RuntimeDir() / "drawlens.socket").string());
  for (int i = 0; i < 200 && !QFile::exists(socket); ++i) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(socket)) << "the first copy does not listen";
  QProcess& second = Start();
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy kept running";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(second.readAllStandardError(),
            "drawlens: Drawlens is already running; its window is brought to the front.\n");
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, AChannelAnswersOnlyItsOwnRequest) {
  GuiApplication();
  const QString name = QString::fromStdString((home_.RuntimeDir() / "test.socket").string());
  EXPECT_FALSE(RunningCopyChannel::AskToRaise(name, 200)) << "no copy listens yet";
  RunningCopyChannel channel(name);
  int raised = 0;
  ASSERT_TRUE(channel.Listen([&raised] { ++raised; }));

  // The asking side blocks, so it runs beside the event loop that answers.
  const auto ask = [&](const std::function<bool()>& asking) {
    bool answered = false;
    std::atomic<bool> done = false;
    std::thread asker([&] {
      answered = asking();
      done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    asker.join();
    return answered;
  };
  EXPECT_TRUE(ask([&] { return RunningCopyChannel::AskToRaise(name, 5000); }));
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(ask([&] {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(5000)) return true;
    socket.write("quit\n");
    socket.waitForBytesWritten(5000);
    return socket.waitForReadyRead(1000) && socket.bytesAvailable() > 0;
  }));
  EXPECT_EQ(raised, 1);
}

// The socket is the user's alone from the start; the channel takes over one a
// crashed copy left and removes its own as it ends.
TEST_F(SingleInstanceTest, AChannelSocketIsTheUsersAloneAndGoesWithTheChannel) {
  GuiApplication();
  const std::string path = (home_.RuntimeDir() / "left.socket").string();
  const QString name = QString::fromStdString(path);
  {
    QFile left(name);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly)) << "as a crashed copy leaves it";
  }
  {
    RunningCopyChannel channel(name);
    ASSERT_TRUE(channel.Listen([] {}));
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u) << "others may reach the socket";
    { RunningCopyChannel neverListened(name); }
    EXPECT_TRUE(QFile::exists(name)) << "a channel that never listened took the socket away";
  }
  EXPECT_FALSE(QFile::exists(name)) << "the socket outlives its channel";
}

// Also when another program called drawlens got the crashed copy's process id.
TEST_F(SingleInstanceTest, ACrashedCopyDoesNotBlockTheNextStart) {
  const LiveDrawlens live(home_.Path());
  for (const bool reused : {false, true}) {
    SCOPED_TRACE(reused ? "its process id reused by a live drawlens" : "as the crash left it");
    QProcess& crashed = Start();
    ASSERT_TRUE(WaitUntilHeldBy(crashed));
    crashed.kill();  // SIGKILL: no chance to remove its lock
    ASSERT_TRUE(crashed.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(LockPath()));
    if (reused) WriteLockFile(QByteArray::fromStdString(live.LockText()));

    QProcess& next = Start();
    EXPECT_TRUE(WaitUntilHeldBy(next)) << "the next copy ended: " << next.exitCode();
    EXPECT_EQ(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished(5000);
  }
}

}  // namespace
