#include "app/GameStores.h"

#include <array>
#include <filesystem>

#include "app/HistorySource.h"
#include "app/StoreLocation.h"
#include "app/StoreLock.h"

StoreContents InspectStore(const Game& game) {
  StoreContents contents;
  contents.path = DefaultStorePath(game);
  std::error_code ec;
  contents.exists = std::filesystem::exists(contents.path, ec);
  if (!contents.exists) return contents;
  const OpenedHistory opened = OpenHistory(std::nullopt, HistoryUse::ReadOnly, game);
  if (opened.history)
    contents.drawings = opened.history->DrawCount;
  else
    contents.error = opened.error;
  return contents;
}

std::optional<std::string> RuleChangeRefusal(const Game& from, const Game& to) {
  const std::optional<std::string> difference = RuleDifference(from, to);
  if (!difference) return std::nullopt;
  const StoreContents store = InspectStore(from);
  if (!store.exists || (store.error.empty() && store.drawings == 0)) return std::nullopt;
  const std::string holds = store.error.empty()
                                ? "holds " + std::to_string(store.drawings) + " drawings of " +
                                      from.name + " under its present rules"
                                : "could not be read (" + store.error + ")";
  return "the store " + store.path + " " + holds +
         ", and a store opens only under the rules it was made with (" +
         difference->substr(0, difference->find(':')) +
         " would change). While it holds them only the name can change; nothing was changed.";
}

int KeptCopiesOf(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path store(path);
  const std::string prefix = store.filename().string() + ".bak-";
  int copies = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(store.parent_path(), ec))
    if (entry.path().filename().string().starts_with(prefix)) ++copies;
  return copies;
}

std::optional<std::string> DeleteStore(const std::string& path) {
  StoreLock lock(path);
  switch (lock.Acquire()) {
    case StoreLock::Result::Acquired:
      break;
    case StoreLock::Result::InUse:
      return "Drawlens cannot delete " + path + " now: " + lock.InUseMessage();
    case StoreLock::Result::Unavailable:
      return "Could not check whether another Drawlens uses " + path + ": " +
             lock.UnavailableMessage() + ".";
  }
  for (const char* suffix : std::array{"-wal", "-shm", "-journal", ""}) {
    std::error_code ec;
    std::filesystem::remove(path + suffix, ec);
    if (ec)
      return "The draw store " + path + suffix + " could not be deleted: " + ec.message() + ".";
  }
  return std::nullopt;
}
