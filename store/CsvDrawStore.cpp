#include "store/CsvDrawStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "store/HistoryFile.h"
#include "store/StoreRules.h"

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

CsvDrawStore::CsvDrawStore(std::string path, const DrawHistory& history)
    : path_(std::move(path)), archive_(history.DrawArchive) {}

std::optional<std::string> CsvDrawStore::SaveDraw(int index, const Draw& draw) {
  const std::string failed = SaveDrawFailed(path_);
  if (std::optional<std::string> error = CheckDrawToSave(draw)) return failed + *error;
  const int drawCount = static_cast<int>(archive_.size());
  if (std::optional<std::string> error = CheckSaveIndex(index, drawCount, SaveTarget::HistoryFile))
    return failed + *error;
  std::vector<Draw> changed = archive_;
  if (index == drawCount)
    changed.push_back(draw);
  else
    changed[index] = draw;
  if (std::optional<std::string> error = Write(changed)) return failed + *error;
  archive_ = std::move(changed);
  return std::nullopt;
}

std::optional<std::string> CsvDrawStore::ReplaceAll(const DrawHistory& history) {
  const std::string failed = ReplaceAllFailed(path_);
  if (std::optional<std::string> error = CheckArchive(history.DrawArchive)) return failed + *error;
  if (std::optional<std::string> error = Write(history.DrawArchive)) return failed + *error;
  archive_ = history.DrawArchive;
  return std::nullopt;
}

std::optional<std::string> CsvDrawStore::ReplaceHistory(const DrawHistory& history,
                                                        const std::optional<ImportNote>&) {
  // A CSV history holds nothing but the draws; its source is the file itself.
  return ReplaceAll(history);
}

std::optional<std::string> CsvDrawStore::KeepCopy(const std::string& copyPath) const {
  std::error_code ec;
  if (!std::filesystem::copy_file(path_, copyPath, ec))
    return "The copy " + copyPath + " of " + path_ + " could not be made: " + ec.message() + ".";
  return std::nullopt;
}

StoredCopy CsvDrawStore::ReadCopy(const std::string& copyPath) const {
  HistoryLoad load = LoadHistoryFile(copyPath);
  return {std::move(load.history), std::nullopt, std::move(load.error)};
}

std::optional<std::string> CsvDrawStore::Write(const std::vector<Draw>& archive) {
  return WriteFile(path_, WriteHistoryCsv(HistoryFromArchive(archive)));
}

std::optional<std::string> CsvDrawStore::WriteFile(const std::string& path,
                                                   const std::string& text) {
  struct stat info {};
  mode_t mode = 0644;
  if (::stat(path.c_str(), &info) == 0) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
      return "the file is read-only.";
    mode = info.st_mode & 07777;
  }
  const std::string draft = path + ".new";
  const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return std::string(std::strerror(errno)) + " (" + draft + ").";
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  written = ::close(fd) == 0 && written;
  std::error_code ec;
  if (!written) {
    std::filesystem::remove(draft, ec);
    return std::string(std::strerror(writeError)) + " (" + draft + ").";
  }
  if (::rename(draft.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    std::filesystem::remove(draft, ec);
    return std::string(std::strerror(renameError)) + ".";
  }
  const std::string parent = std::filesystem::path(path).parent_path().string();
  const std::string directory = parent.empty() ? std::string(".") : parent;
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}
