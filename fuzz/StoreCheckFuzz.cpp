// The store check on any file: a store that passes gives a history that keeps
// every rule, anything else a message; never a crash or a sanitizer report.
// The first byte says whether a journal lies beside the store: when its low
// bit is set, the next four bytes (little-endian) are the store's length and
// the journal is what follows the store.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "history/DrawHistory.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreRules.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                          std::string("/drawlens-fuzz-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern;
  }();
  return folder;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string store = Folder() + "/history.sqlite";
  const std::string journal = store + "-journal";
  const bool withJournal = (data[0] & 1) != 0;
  std::size_t storeSize = size - 1;
  std::size_t at = 1;
  if (withJournal && size >= 5) {
    storeSize = data[1] | (data[2] << 8) | (data[3] << 16) | (std::size_t{data[4]} << 24);
    at = 5;
    if (storeSize > size - at) storeSize = size - at;
  }
  WriteFile(store, data + at, storeSize);
  if (withJournal) WriteFile(journal, data + at + storeSize, size - at - storeSize);

  const HistoryLoad load = CheckStoreFile(store);
  if (load.history) {
    if (CheckArchive(load.history->DrawArchive) || CheckInvariant(*load.history)) __builtin_trap();
  } else if (!load.error.starts_with("The draw store " + store)) {
    __builtin_trap();
  }
  unlink(store.c_str());
  unlink(journal.c_str());
  return 0;
}
