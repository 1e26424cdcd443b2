#include "tests/support/ScratchHome.h"

#include <cstdlib>

namespace fs = std::filesystem;

ScratchHome::ScratchHome() {
  // The session makes the runtime folder, the user's alone; the data and
  // config folders are left to the program, as on a new account.
  fs::create_directory(RuntimeDir());
  fs::permissions(RuntimeDir(), fs::perms::owner_all, fs::perm_options::replace);
}

QProcessEnvironment ScratchHome::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(Path().string()));
  env.insert("XDG_DATA_HOME", QString::fromStdString(DataHome().string()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(RuntimeDir().string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(ConfigHome().string()));
  return env;
}

void ScratchHome::Enter() const {
  ::setenv("HOME", Path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", RuntimeDir().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
}
