#include "store/PathKind.h"

#include <sys/stat.h>

#include <cerrno>

PathKind KindOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
  if (S_ISREG(info.st_mode)) return PathKind::RegularFile;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return PathKind::Device;
  if (S_ISFIFO(info.st_mode)) return PathKind::Fifo;
  if (S_ISSOCK(info.st_mode)) return PathKind::Socket;
  return PathKind::Unknown;
}

std::string_view KindPhrase(PathKind kind) {
  switch (kind) {
    case PathKind::Missing:
      return "missing";
    case PathKind::RegularFile:
      return "a file";
    case PathKind::Folder:
      return "a folder";
    case PathKind::Device:
      return "a device";
    case PathKind::Fifo:
      return "a FIFO";
    case PathKind::Socket:
      return "a socket";
    case PathKind::Unknown:
      break;
  }
  return "not a file";
}

std::optional<std::string> NotAFile(PathKind kind) {
  switch (kind) {
    case PathKind::Folder:
    case PathKind::Device:
    case PathKind::Fifo:
    case PathKind::Socket:
      return "it is " + std::string(KindPhrase(kind)) + ", not a file, so it is left as it is.";
    case PathKind::Missing:
    case PathKind::RegularFile:
    case PathKind::Unknown:
      break;
  }
  return std::nullopt;
}
