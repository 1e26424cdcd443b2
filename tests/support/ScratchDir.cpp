/*
 * Makes a uniquely named temporary folder for a test and deletes it, with its contents, when the
 * object goes.
 */
#include "tests/support/ScratchDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {
// Gives back what a test took away, so that the folder can be emptied.
void MakeRemovable(const fs::path& dir) {
  std::error_code ec;
  // Comes before the listing, since a folder without read and search rights cannot be walked.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec) && !it->is_symlink(ec)) MakeRemovable(it->path());
}
}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "drawlens-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in `pattern`, which path_ then takes.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  MakeRemovable(path_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

QString ScratchDir::FilePath(const QString& name) const {
  return QString::fromStdString((path_ / name.toStdString()).string());
}
