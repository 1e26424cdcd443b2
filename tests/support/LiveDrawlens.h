#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

// A process that is alive and called drawlens (a copy of sleep by that name in
// `folder`), as another program that got the process id of a crashed Drawlens
// would be. It is killed at the end.
class LiveDrawlens {
 public:
  explicit LiveDrawlens(const std::filesystem::path& folder);
  ~LiveDrawlens();
  LiveDrawlens(const LiveDrawlens&) = delete;
  LiveDrawlens& operator=(const LiveDrawlens&) = delete;

  pid_t Pid() const { return pid_; }
  // A lock file's text naming this process as its holder.
  std::string LockText() const;

 private:
  pid_t pid_ = -1;
};
