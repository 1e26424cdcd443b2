#include "store/StoreFileMaking.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "store/FileReplacement.h"
#include "store/JournalWrites.h"
#include "store/PackedDraws.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStoreCheck.h"
#include "store/StoreFormat.h"
#include "store/StoreRules.h"
#include "store/StoreTables.h"

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

}  // namespace

std::optional<std::string> MakeStoreFile(const std::string& path, const DrawHistory& from,
                                         const std::optional<ImportNote>& note) {
  if (std::optional<std::string> error = CheckHistory(from))
    return "The draw store " + path + " was not made: " + *error;
  // Even a link that leads nowhere is there: the rename would replace it.
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) return StoreName(path) + " already exists.";
  // A leftover of an interrupted creation is never a store; start it afresh.
  const std::string draft = path + ".new";
  const std::string draftJournal = draft + "-journal";
  ::unlink(draft.c_str());
  ::unlink(draftJournal.c_str());

  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(draft.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw, &sqlite3_close);
  const std::string setId = "PRAGMA application_id = " + std::to_string(StoreFormat::ApplicationId);
  const Game& game = GameOf(from);
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(StoreVersionFor(from));
  bool made = rc == SQLITE_OK && !WriteConnectionSettings(db.get(), draft) &&
              Exec(db.get(), "BEGIN IMMEDIATE", rc);
  if (made) {
    rc = CreateStoreTables(db.get(), from);
    made = rc == SQLITE_OK;
  }
  made = made && Exec(db.get(), setId.c_str(), rc) && Exec(db.get(), setVersion.c_str(), rc);
  if (made) {
    rc = InsertDraws(db.get(), game, from.DrawArchive, from.Origin);
    made = rc == SQLITE_DONE;
  }
  if (made) {
    rc = WritePackedDraws(db.get(), from.DrawArchive, ShapeOf(game),
                          PackedLayoutOf(StoreVersionFor(from)), from.Origin);
    made = rc == SQLITE_OK;
  }
  made = made && (!note || WriteNote(db.get(), note, rc)) && Exec(db.get(), "COMMIT", rc);
  if (!made) {
    std::string error =
        "The draw store " + path + " could not be made: " + SqliteText(rc, db.get()) + ".";
    db.reset();
    ::unlink(draft.c_str());
    ::unlink(draftJournal.c_str());
    return error;
  }
  db.reset();
  if (!RenameOntoFreePath(draft, path) || !SyncDirectory(ParentDirectory(path))) {
    std::string error = errno == EEXIST ? StoreName(path) + " already exists."
                                        : "The draw store " + path +
                                              " could not be made: " + std::strerror(errno) + ".";
    ::unlink(draft.c_str());
    return error;
  }
  return std::nullopt;
}
