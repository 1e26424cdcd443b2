// A file replaced whole: the old one or the new one is there, never a part,
// and nothing of the write is left beside it.
#include "store/FileReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/FileBytes.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each durability, over an old file and where there was none: the new bytes,
// the old file's permissions, and no draft left.
TEST(FileReplacement, EitherDurabilityReplacesTheFileWholeAndLeavesNoDraft) {
  for (const auto durability :
       {FileReplacement::Durability::Synced, FileReplacement::Durability::Unsynced}) {
    for (const bool existed : {true, false}) {
      SCOPED_TRACE(
          std::string(durability == FileReplacement::Durability::Synced ? "synced" : "unsynced") +
          (existed ? ", over a file" : ", a new file"));
      ScratchDir dir;
      const fs::path target = dir / "out.png";
      if (existed) {
        Write(target, "old bytes, longer than the new ones");
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      }
      std::string problem;
      std::optional<FileReplacement> file =
          FileReplacement::Prepare(target.string(), "new", problem, durability);
      ASSERT_TRUE(file) << problem;
      EXPECT_EQ(FileBytes(target), existed ? "old bytes, longer than the new ones" : "");
      ASSERT_EQ(file->Commit(), std::nullopt);
      EXPECT_EQ(FileBytes(target), "new");
      EXPECT_FALSE(fs::exists(dir / "out.png.new"));
      if (existed) {
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      }
      EXPECT_EQ(file->Commit(), "it was written already.");
    }
  }
}

// A folder put where the file was after the draft was made stays as it is.
TEST(FileReplacement, AFolderPutInTheFilesPlaceMeanwhileIsLeftAsItIs) {
  for (const auto durability :
       {FileReplacement::Durability::Synced, FileReplacement::Durability::Unsynced}) {
    ScratchDir dir;
    const fs::path target = dir / "out.png";
    Write(target, "old");
    std::string problem;
    std::optional<FileReplacement> file =
        FileReplacement::Prepare(target.string(), "new", problem, durability);
    ASSERT_TRUE(file) << problem;
    fs::remove(target);
    fs::create_directory(target);
    Write(target / "kept", "a file of the folder");
    EXPECT_NE(file->Commit(), std::nullopt);
    file.reset();
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(FileBytes(target / "kept"), "a file of the folder");
    EXPECT_FALSE(fs::exists(dir / "out.png.new"));
  }
}

}  // namespace
