#pragma once

#include <functional>

#include <sys/types.h>

// A child process that takes something (a lock) with `take` and holds on to it
// until it is ended, by _exit or by SIGKILL, without running a destructor, as a
// crash or a kill -9 ends a program.
class HoldingChild {
 public:
  explicit HoldingChild(const std::function<bool()>& take);
  ~HoldingChild();
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;

  // Whether `take` said it took it.
  bool Took() const { return took_; }
  pid_t Pid() const { return pid_; }
  // Ends the child with _exit, or with SIGKILL, and waits until it has ended.
  void Exit();
  void Kill();

 private:
  void Reap();

  pid_t pid_ = -1;
  int hold_ = -1;  // the child ends with _exit when this closes
  bool took_ = false;
};
