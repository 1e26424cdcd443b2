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
