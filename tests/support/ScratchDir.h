#pragma once

#include <filesystem>

#include <QString>

// A folder of the test's own under the system's temporary folder, so that tests
// run at the same time, in this build or another, never share a file. It goes
// with everything in it, even what a test made unreadable.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  // The same, for the Qt side of a test.
  QString FilePath(const QString& name) const;

 private:
  std::filesystem::path path_;
};
