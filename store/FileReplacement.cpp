#include "store/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "store/PathKind.h"

namespace {

constexpr int MostLinksFollowed = 40;  // as the kernel's own limit

std::string Clause(const std::string& what, int error) {
  return what + std::strerror(error) + ".";
}

// The path with every symbolic link at its end followed, also one that leads
// to no file yet, which is then made where the link points.
std::optional<std::string> FollowLinks(const std::string& path, std::string& problem) {
  std::string current = path;
  for (int hops = 0; hops <= MostLinksFollowed; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      problem = Clause("it cannot be looked at: ", errno);
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
    if (length < 0) {
      problem = Clause("its link cannot be read: ", errno);
      return std::nullopt;
    }
    const std::string next(target, static_cast<std::size_t>(length));
    current = next.starts_with('/') ? next : ParentDirectory(current) + "/" + next;
  }
  problem = "it is a chain of more than " + std::to_string(MostLinksFollowed) + " symbolic links.";
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// What a file must be to be replaced: a regular file one may write, or none.
std::optional<std::string> TargetProblem(const std::string& target) {
  const PathKind kind = KindOf(target);
  if (kind == PathKind::Missing) return std::nullopt;
  if (kind == PathKind::Unknown) return Clause("it cannot be looked at: ", errno);
  if (kind != PathKind::RegularFile)
    return "it is " + std::string(KindPhrase(kind)) + ", not a file, so it is left as it is.";
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return Clause("it cannot be looked at: ", errno);
  // Root may write anyway; a file without write permission is still meant to stay as it is.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
    return "the file is read-only; make it writable (chmod u+w) and try again.";
  return std::nullopt;
}

// A draft left by a write that was cut short is removed; anything else there is not ours.
std::optional<std::string> ClearDraft(const std::string& draft) {
  struct stat info {};
  if (::lstat(draft.c_str(), &info) != 0) return std::nullopt;
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
    return draft + " is in the way (it is not a file); remove it and try again.";
  if (::unlink(draft.c_str()) != 0 && errno != ENOENT)
    return Clause("the draft " + draft + " of an earlier write cannot be removed: ", errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplacementTarget(const std::string& path) {
  std::string problem;
  return FollowLinks(path, problem);
}

std::optional<FileReplacement> FileReplacement::Prepare(const std::string& path,
                                                        std::string_view bytes,
                                                        std::string& problem,
                                                        Durability durability) {
  const std::optional<std::string> target = FollowLinks(path, problem);
  if (!target) return std::nullopt;
  // No permission helps on a read-only mount, so it is named before the file's own mode.
  std::optional<std::string> refusal = ReadOnlyMount(ParentDirectory(*target));
  if (refusal) refusal = *refusal + ", so nothing can be written there.";
  if (!refusal) refusal = TargetProblem(*target);
  if (refusal) {
    problem = *refusal;
    return std::nullopt;
  }
  struct stat old {};
  const bool replacing = ::stat(target->c_str(), &old) == 0;
  const std::string draft = *target + ".new";
  if (std::optional<std::string> why = ClearDraft(draft)) {
    problem = *why;
    return std::nullopt;
  }
  const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = Clause("the draft " + draft + " cannot be made: ", errno);
    return std::nullopt;
  }
  FileReplacement replacement(*target, draft, durability);
  if (replacing) {
    // The new file keeps the old one's permissions and, where allowed (root), its owner.
    const int kept = ::fchmod(fd, old.st_mode & 07777) | ::fchown(fd, old.st_uid, old.st_gid);
    (void)kept;
  }
  const bool written =
      WriteAll(fd, bytes) && (durability == Durability::Unsynced || ::fsync(fd) == 0);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    problem = Clause("the draft " + draft + " cannot be written: ", written ? errno : writeError);
    return std::nullopt;
  }
  return replacement;
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      draft_(std::move(other.draft_)),
      durability_(other.durability_) {
  other.draft_.clear();
}

FileReplacement::~FileReplacement() {
  if (!draft_.empty()) ::unlink(draft_.c_str());
}

std::optional<std::string> FileReplacement::Commit() {
  if (draft_.empty()) return "it was written already.";
  // ext4 writes a file out at once when it is renamed over another
  // (auto_da_alloc) and the rename waits for it: the guard an unsynced file
  // does without. Swapping the two and removing the old one replaces the file
  // as atomically, without the wait.
  if (durability_ == Durability::Unsynced &&
      ::renameat2(AT_FDCWD, draft_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
    struct stat old {};
    if (::lstat(draft_.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) {
      // A folder put there since the draft was made goes back where it was.
      ::renameat2(AT_FDCWD, draft_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
      return "it is a folder now, not a file, so it is left as it is.";
    }
    ::unlink(draft_.c_str());
    draft_.clear();
    return std::nullopt;
  }
  // No file to swap with, or a file system without the flag: a plain rename.
  if (::rename(draft_.c_str(), target_.c_str()) != 0)
    return Clause("the draft " + draft_ + " cannot be renamed to it: ", errno);
  draft_.clear();
  if (durability_ == Durability::Unsynced) return std::nullopt;
  // The file is in place either way; a folder that cannot be synced (some file
  // systems refuse) does not undo that.
  SyncDirectory(ParentDirectory(target_));
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string problem;
  std::optional<FileReplacement> replacement = FileReplacement::Prepare(path, bytes, problem);
  if (!replacement) return problem;
  return replacement->Commit();
}

std::optional<std::string> ReadOnlyMount(const std::string& folder) {
  struct statvfs volume {};
  if (::statvfs(folder.c_str(), &volume) != 0 || (volume.f_flag & ST_RDONLY) == 0)
    return std::nullopt;
  return "the folder " + folder + " is read-only (its file system is mounted read-only)";
}

std::string ParentDirectory(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? std::string(".") : parent;
}

bool SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool RenameOntoFreePath(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link refuses a taken name just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}
