#pragma once

#include <string>

#include <sys/types.h>

// An exclusive flock() on a file, which the kernel drops when its holder ends
// however it ends (a crash or kill -9 included), so a lock can never outlive
// the program that took it. What the file says is only for the message of one
// that finds it held; it never decides who holds the lock.
class KernelFileLock {
 public:
  enum class Result {
    Acquired,       // held by this object until Unlock or its end
    HeldByAnother,  // another open of the file holds it, in this or another process
    Unavailable,    // the file cannot be made or opened, or is not a regular file
  };

  explicit KernelFileLock(std::string path);
  ~KernelFileLock();
  KernelFileLock(const KernelFileLock&) = delete;
  KernelFileLock& operator=(const KernelFileLock&) = delete;

  // Takes the lock and then writes `contents` into the file, in place of what
  // an earlier holder left there.
  Result TryLock(const std::string& contents);
  // Removes the file (while still holding it) and lets go.
  void Unlock();
  bool IsHeld() const { return fd_ >= 0; }

  // What the file holds now (its first 4 KiB), empty when it cannot be read.
  std::string Contents() const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};
