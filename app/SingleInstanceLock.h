#pragma once

#include <QLockFile>
#include <QString>

// The rule that only one copy of the program runs: a lock file in the user's
// runtime directory, held for the whole run. A lock whose owner is gone (a
// crashed copy) is taken over.
class SingleInstanceLock {
 public:
  enum class Result {
    Acquired,       // this copy is the one that runs
    HeldByAnother,  // another copy is running
    Unavailable,    // no lock can be made here (the copy runs unguarded)
  };

  explicit SingleInstanceLock(const QString& path = DefaultPath());

  Result Acquire();
  bool IsHeld() const { return lock_.isLocked(); }
  // Who holds the lock, as "drawlens render, process 4242"; empty when that cannot be read.
  QString Holder() const;

  // drawlens.lock in the user's runtime directory.
  static QString DefaultPath();

 private:
  QLockFile lock_;
};
