#include "app/KernelFileLock.h"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A file replaced at the path between our open and our lock is tried again,
// but not forever against a path that keeps changing.
constexpr int Attempts = 8;
// The lock files are never followed through a link: truncating one would empty its target.
constexpr int OpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool IsAt(const std::string& path, const struct stat& file) {
  struct stat named {};
  return ::lstat(path.c_str(), &named) == 0 && named.st_dev == file.st_dev &&
         named.st_ino == file.st_ino;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n =
        ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}
}  // namespace

KernelFileLock::KernelFileLock(std::string path) : path_(std::move(path)) {}

KernelFileLock::~KernelFileLock() {
  Unlock();
}

KernelFileLock::Result KernelFileLock::TryLock(const std::string& contents) {
  if (IsHeld()) return Result::Acquired;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    // O_CLOEXEC too keeps the lock from living on in a program this one starts.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | OpenFlags, 0644);
    if (fd < 0) return Result::Unavailable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
    }
    // The holder before removes the file as it lets go: a lock on a file no
    // longer at the path would guard nothing, so take the one there now.
    if (!IsAt(path_, opened)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    // Not synced: the file is in the runtime folder and only names the holder.
    // Only a file left by a crashed holder is emptied first: on ext4 a file
    // truncated to nothing is flushed to the disk when it is closed.
    if (opened.st_size == 0 || ::ftruncate(fd, 0) == 0) WriteAll(fd, contents);
    return Result::Acquired;
  }
  return Result::HeldByAnother;
}

void KernelFileLock::Unlock() {
  if (!IsHeld()) return;
  struct stat held {};
  held.st_dev = device_;
  held.st_ino = inode_;
  if (IsAt(path_, held)) ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

std::string KernelFileLock::Contents() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | OpenFlags);
  if (fd < 0) return {};
  std::array<char, 4096> buffer{};
  ssize_t n = 0;
  do n = ::pread(fd, buffer.data(), buffer.size(), 0);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}
