#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/StoreLock.h"
#include "store/DrawStore.h"

// A store that this program writes only while it holds the store's lock: taken
// when the store is opened if it is free, or else at the first write. A write
// while another program holds it fails and says who holds it.
class GuardedDrawStore : public DrawStore {
 public:
  GuardedDrawStore(std::unique_ptr<StoreLock> lock, std::unique_ptr<DrawStore> store);

  std::optional<std::string> SaveDraw(int index, const Draw& draw) override;
  std::string Location() const override { return store_->Location(); }
  std::optional<std::string> ReplaceHistory(const DrawHistory& history,
                                            const std::optional<ImportNote>& note) override;
  std::optional<std::string> KeepCopy(const std::string& copyPath) const override {
    return store_->KeepCopy(copyPath);
  }
  StoredCopy ReadCopy(const std::string& copyPath) const override {
    return store_->ReadCopy(copyPath);
  }
  std::optional<ImportNote> LastImport() const override { return store_->LastImport(); }
  bool KeepsJournal() const override { return store_->KeepsJournal(); }
  bool HasJournal() const override { return store_->HasJournal(); }
  std::vector<JournalEntry> Journal() const override { return store_->Journal(); }
  JournalStep PlanStep(bool redo) const override { return store_->PlanStep(redo); }
  std::optional<std::string> WriteStep(const JournalStep& step) override;

  const StoreLock& Lock() const { return *lock_; }

 private:
  std::unique_ptr<StoreLock> lock_;
  std::unique_ptr<DrawStore> store_;
};
