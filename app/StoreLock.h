#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/SingleInstanceLock.h"

// The lock held by everything that writes a draw store or history file: the
// program for its whole run, render from its first save, import and export
// while they work. One lock per store, named after the store's canonical path
// (a link and its target share it), in the user's runtime folder. Like the
// one-copy lock, it ends with its holder, so a crash never leaves it behind.
class StoreLock {
 public:
  enum class Result {
    Acquired,    // held by this program until it goes
    InUse,       // another program holds it; see InUseMessage
    Unavailable  // no lock file can be made; see UnavailableMessage
  };

  explicit StoreLock(const std::string& storePath);

  Result Acquire();
  bool IsHeld() const { return lock_.IsHeld(); }

  // "it is in use by drawlens (process 4242); ...", a clause after the store's name.
  std::string InUseMessage() const;
  // "the lock PATH for it cannot be made", a clause after the store's name.
  std::string UnavailableMessage() const;

 private:
  std::string lockPath_;
  SingleInstanceLock lock_;
};
