#include "app/StoreLock.h"

#include "app/StoreLocation.h"

StoreLock::StoreLock(const std::string& storePath)
    : lockPath_(StoreLockPath(storePath)), lock_(QString::fromStdString(lockPath_)) {}

StoreLock::Result StoreLock::Acquire() {
  if (lock_.IsHeld()) return Result::Acquired;
  switch (lock_.Acquire()) {
    case SingleInstanceLock::Result::Acquired:
      return Result::Acquired;
    case SingleInstanceLock::Result::HeldByAnother:
      return Result::InUse;
    case SingleInstanceLock::Result::Unavailable:
      break;
  }
  return Result::Unavailable;
}

std::string StoreLock::InUseMessage() const {
  const QString holder = lock_.Holder();
  return "it is in use by " +
         (holder.isEmpty() ? std::string("another Drawlens") : holder.toStdString()) + " (lock " +
         lockPath_ + "); close that Drawlens, or let its import or render finish, and try again.";
}

std::string StoreLock::UnavailableMessage() const {
  return "the lock " + lockPath_ + " that guards it cannot be made";
}
