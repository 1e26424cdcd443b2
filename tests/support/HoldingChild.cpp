#include "tests/support/HoldingChild.h"

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

HoldingChild::HoldingChild(const std::function<bool()>& take) {
  int ready[2];
  int hold[2];
  if (::pipe(ready) != 0) return;
  if (::pipe(hold) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(hold[1]);
    const char answer = take() ? 'y' : 'n';
    if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
    char ignored = 0;
    while (::read(hold[0], &ignored, 1) != 0) {
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(hold[0]);
  hold_ = hold[1];
  char answer = 'n';
  if (pid_ > 0 && ::read(ready[0], &answer, 1) == 1) took_ = answer == 'y';
  ::close(ready[0]);
}

HoldingChild::~HoldingChild() {
  Kill();
}

void HoldingChild::Exit() {
  if (hold_ >= 0) ::close(hold_);
  hold_ = -1;
  Reap();
}

void HoldingChild::Kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  Reap();
  if (hold_ >= 0) ::close(hold_);
  hold_ = -1;
}

void HoldingChild::Reap() {
  if (pid_ <= 0) return;
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}
