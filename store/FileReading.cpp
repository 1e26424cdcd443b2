#include "store/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/PathKind.h"

namespace {

FileContents Refused(std::string problem) {
  return FileContents{std::nullopt, std::move(problem), false};
}

std::string SizeText(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// A device is never opened: opening some of them has effects of its own.
std::optional<std::string> NotReadable(PathKind kind) {
  switch (kind) {
    case PathKind::RegularFile:
    case PathKind::Fifo:
    case PathKind::Missing:  // opening it says why
    case PathKind::Unknown:
      return std::nullopt;
    case PathKind::Folder:
      return "is a folder";
    case PathKind::Device:
    case PathKind::Socket:
      break;
  }
  return "is " + std::string(KindPhrase(kind)) + ", not a file";
}

}  // namespace

FileContents ReadFileBounded(const std::string& path, std::size_t limit) {
  if (std::optional<std::string> problem = NotReadable(KindOf(path))) return Refused(*problem);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refused(std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  // What was checked by name may have been swapped since.
  if (!known || !(S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))) {
    ::close(fd);
    return Refused(known ? "is not a file"
                         : std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  const FileContents tooLarge{std::nullopt, "is larger than " + SizeText(limit), true};
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > limit) {
    ::close(fd);
    return tooLarge;
  }
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return Refused(std::string("cannot be read (") + std::strerror(error) + ")");
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      ::close(fd);
      return tooLarge;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileContents{std::move(bytes), {}, false};
}
