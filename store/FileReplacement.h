#pragma once

#include <optional>
#include <string>
#include <string_view>

// A file written whole or not at all. The new bytes go to FILE.new beside the
// file and are synced, and only then renamed over it. A symbolic link is
// followed, so the link stays a link and the file it points to changes; only a
// regular file or a new one is written, never a device, a FIFO or a folder.
class FileReplacement {
 public:
  // Unsynced is for files that can be made again, where the wait for the disk
  // would cost more than making them.
  enum class Durability { Synced, Unsynced };

  // Writes the draft of `path`. On failure nothing is left behind and
  // `problem` says why, as a clause after the path ("it is a folder, not a file.").
  static std::optional<FileReplacement> Prepare(const std::string& path, std::string_view bytes,
                                                std::string& problem,
                                                Durability durability = Durability::Synced);

  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&&) = delete;
  FileReplacement(const FileReplacement&) = delete;
  ~FileReplacement();  // an uncommitted draft goes

  // Renames the draft over the file; the clause says what failed.
  std::optional<std::string> Commit();

  // The file that is replaced: the path with its links followed.
  const std::string& Target() const { return target_; }

 private:
  FileReplacement(std::string target, std::string draft, Durability durability)
      : target_(std::move(target)), draft_(std::move(draft)), durability_(durability) {}

  std::string target_;
  std::string draft_;  // empty once renamed or handed on
  Durability durability_;
};

// Prepare and Commit in one; the clause says what failed.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes);

// The file that replacing `path` would write: its links followed, also a
// link to a file not yet there; nothing when a link cannot be followed.
std::optional<std::string> ReplacementTarget(const std::string& path);

// "the folder F is read-only (its file system is mounted read-only)" when it
// is, as a clause; nothing for a folder whose file system may be written.
std::optional<std::string> ReadOnlyMount(const std::string& folder);

// The folder of `path`, "." for a bare name.
std::string ParentDirectory(const std::string& path);

// Syncs a folder's entries to the disk, so a rename in it survives power loss.
bool SyncDirectory(const std::string& directory);

// Renames `from` to `to` only while nothing is at `to`, so that a file another
// program made there in the meantime is never replaced; false when it is not renamed.
bool RenameOntoFreePath(const std::string& from, const std::string& to);
