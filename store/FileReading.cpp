#include "store/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/PathKind.h"

namespace {

FileContents Refused(std::string problem) {
  return FileContents{std::nullopt, std::move(problem), false, false};
}

FileContents NotAFileRefused(const std::string& problem) {
  return FileContents{std::nullopt, problem, false, true};
}

std::string SizeText(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes) + " bytes";
}

FileContents TooLarge(std::size_t limit) {
  return FileContents{std::nullopt, "is larger than " + SizeText(limit), true, false};
}

// Reads `fd` to its end; a regular file's size is checked before it is read.
FileContents ReadDescriptor(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) return TooLarge(limit);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return FileContents{std::move(bytes), {}, false, false};
}

}  // namespace

FileContents ReadFileBounded(const std::string& path, std::size_t limit) {
  // A device is never opened: opening some of them has effects of its own.
  if (std::optional<std::string> problem = NotAFile(KindOf(path))) return NotAFileRefused(*problem);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Refused(std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  // What was checked by name may have been swapped since.
  if (!known || !S_ISREG(info.st_mode)) {
    const int error = errno;
    ::close(fd);
    if (!known) return Refused(std::string("cannot be read (") + std::strerror(error) + ")");
    const PathKind kind = S_ISDIR(info.st_mode)    ? PathKind::Folder
                          : S_ISFIFO(info.st_mode) ? PathKind::Fifo
                          : S_ISSOCK(info.st_mode) ? PathKind::Socket
                                                   : PathKind::Device;
    return NotAFileRefused(*NotAFile(kind));
  }
  if (static_cast<std::size_t>(info.st_size) > limit) {
    ::close(fd);
    return TooLarge(limit);
  }
  FileContents contents = ReadDescriptor(fd, limit);
  ::close(fd);
  return contents;
}

FileContents ReadStandardInputBounded(std::size_t limit) {
  struct stat info {};
  if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) > limit)
    return TooLarge(limit);
  return ReadDescriptor(STDIN_FILENO, limit);
}
