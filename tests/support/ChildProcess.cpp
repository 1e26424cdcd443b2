/*
 * Runs part of a test in a forked child and brings its result back as text through a pipe. The
 * other two functions change the process that calls them for good, by giving up root or by
 * entering a new mount namespace, so they belong inside the body given to RunInChild. They return
 * a reason on failure and nothing on success.
 */
#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace fs = std::filesystem;

namespace {
constexpr uid_t Nobody = 65534;

// Reads errno, so it must be called straight after the call that failed.
std::string Reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}
}  // namespace

std::string RunInChild(const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return Reason("pipe");
  const pid_t child = ::fork();
  if (child < 0) return Reason("fork");
  if (child == 0) {
    ::close(fds[0]);
    const std::string result = body();
    const char* data = result.data();
    // write may take fewer bytes than it is given, so the loop goes on from where it stopped.
    for (std::size_t left = result.size(); left > 0;) {
      const ssize_t n = ::write(fds[1], data, left);
      if (n <= 0) break;
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  // Reading comes before waiting: a child with more text than the pipe holds would block in write
  // and never exit. The read ends only when each write end is closed, hence the close above.
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child ended abnormally";
  return result;
}

std::optional<std::string> BecomeNobodyOwning(const fs::path& dir) {
  if (::geteuid() != 0) return std::nullopt;
  std::error_code ec;
  // The test's folders above it must let the user pass; nothing outside them changes.
  const fs::path temp = fs::temp_directory_path();
  for (fs::path p = dir.parent_path(); p != temp && p != p.parent_path(); p = p.parent_path()) {
    // Stops unless temp is a leading part of p, so folders outside the temporary one keep their
    // modes.
    if (std::mismatch(temp.begin(), temp.end(), p.begin(), p.end()).first != temp.end()) break;
    fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
  }
  if (::lchown(dir.c_str(), Nobody, Nobody) != 0) return Reason("chown");
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
    if (::lchown(entry.path().c_str(), Nobody, Nobody) != 0) return Reason("chown");
  // The user goes last, because changing the groups needs the root rights that setuid gives up.
  if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
    return Reason("setuid");
  return std::nullopt;
}

std::optional<std::string> MountReadOnly(const fs::path& dir) {
  if (::unshare(CLONE_NEWNS) != 0) return Reason("unshare");
  // Nothing mounted here may reach the rest of the machine.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return Reason("private mounts");
  // Binding the folder onto itself makes it a mount point, which the read-only remount below
  // needs.
  if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return Reason("bind");
  if (::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return Reason("read-only remount");
  return std::nullopt;
}
