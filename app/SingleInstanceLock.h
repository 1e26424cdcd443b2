#pragma once

#include <QString>

#include "app/KernelFileLock.h"

// The rule that only one copy of the program runs: a lock file in the user's
// runtime directory, held for the whole run. The kernel lets go of it when the
// copy ends, however it ends, so a crashed copy never blocks the next one.
class SingleInstanceLock {
 public:
  enum class Result {
    Acquired,       // this copy is the one that runs
    HeldByAnother,  // another copy is running
    Unavailable,    // no lock can be made here (the copy runs unguarded)
  };

  explicit SingleInstanceLock(const QString& path = DefaultPath());

  Result Acquire();
  bool IsHeld() const { return lock_.IsHeld(); }
  // Who holds the lock, as "drawlens, process 4242"; empty when that cannot be read.
  QString Holder() const;

  // drawlens.lock in the user's runtime directory.
  static QString DefaultPath();

 private:
  KernelFileLock lock_;
};
