#include "tests/support/LiveDrawlens.h"

#include <csignal>
#include <string>
#include <thread>

#include <QStandardPaths>
#include <QSysInfo>

#include <sys/wait.h>
#include <unistd.h>

LiveDrawlens::LiveDrawlens(const std::filesystem::path& folder) {
  const std::filesystem::path copy = folder / "drawlens";
  std::filesystem::copy_file(QStandardPaths::findExecutable("sleep").toStdString(), copy,
                             std::filesystem::copy_options::skip_existing);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execl(copy.c_str(), "drawlens", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Called drawlens only once it has run the copy.
  const std::string exe = "/proc/" + std::to_string(pid_) + "/exe";
  for (int i = 0; i < 1000; ++i) {
    std::error_code ec;
    if (std::filesystem::read_symlink(exe, ec).filename() == "drawlens") return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

LiveDrawlens::~LiveDrawlens() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

std::string LiveDrawlens::LockText() const {
  return std::to_string(pid_) + "\ndrawlens\n" + QSysInfo::machineHostName().toStdString() + "\n";
}
