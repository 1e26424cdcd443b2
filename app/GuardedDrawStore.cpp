#include "app/GuardedDrawStore.h"

#include "store/StoreRules.h"

GuardedDrawStore::GuardedDrawStore(std::unique_ptr<StoreLock> lock,
                                   std::unique_ptr<DrawStore> store)
    : lock_(std::move(lock)), store_(std::move(store)) {}

std::optional<std::string> GuardedDrawStore::SaveDraw(int index, const Draw& draw) {
  // Without a lock file at all nobody can lock; the store's own check that it
  // still holds what was read then guards the save alone.
  if (lock_->Acquire() == StoreLock::Result::InUse)
    return SaveDrawFailed(Location()) + lock_->InUseMessage();
  return store_->SaveDraw(index, draw);
}

std::optional<std::string> GuardedDrawStore::ReplaceHistory(const DrawHistory& history,
                                                            const std::optional<ImportNote>& note) {
  if (lock_->Acquire() == StoreLock::Result::InUse)
    return ReplaceAllFailed(Location()) + lock_->InUseMessage();
  return store_->ReplaceHistory(history, note);
}

std::optional<std::string> GuardedDrawStore::WriteStep(const JournalStep& step) {
  if (lock_->Acquire() == StoreLock::Result::InUse)
    return ReplaceAllFailed(Location()) + lock_->InUseMessage();
  return store_->WriteStep(step);
}
