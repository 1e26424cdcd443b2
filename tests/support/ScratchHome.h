#pragma once

#include <filesystem>

#include <QProcessEnvironment>
#include <QString>

#include "tests/support/ScratchDir.h"

// A user's home of the test's own: HOME, its XDG data and config folders (not
// yet made) and a private runtime folder, where the program keeps its
// single-instance lock. A program run in it never sees or changes the real
// user's store or lock.
class ScratchHome {
 public:
  ScratchHome();

  const std::filesystem::path& Path() const { return dir_.Path(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }
  std::filesystem::path DataHome() const { return dir_ / "data"; }
  std::filesystem::path RuntimeDir() const { return dir_ / "runtime"; }
  std::filesystem::path ConfigHome() const { return dir_ / "config"; }
  QString FilePath(const QString& name) const { return dir_.FilePath(name); }

  // Where the program keeps the user's store and its single-instance lock.
  std::filesystem::path UserStore() const { return DataHome() / "drawlens" / "history.sqlite"; }
  std::filesystem::path LockFile() const { return RuntimeDir() / "drawlens.lock"; }

  // The environment of this process with HOME and the XDG folders here, for a
  // program the test starts.
  QProcessEnvironment Environment() const;
  // Points this process's own HOME and XDG folders here.
  void Enter() const;

 private:
  ScratchDir dir_;
};
