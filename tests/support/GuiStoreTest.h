#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "history/DrawHistory.h"
#include "store/SqliteDrawStore.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchDir.h"

// The headless program on a store of its own in a folder of the test's.
class GuiStoreTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Makes the store anew with `history` and hands it to the program, whose
  // history stays as it is.
  void MakeStore(const DrawHistory& history);
  // Makes the store anew with `history`, and the program holds and shows it.
  void UseStore(const DrawHistory& history);

  std::filesystem::path storePath() const { return dir_ / "history.sqlite"; }

  ScratchDir dir_;
  GuiTestEnvironment env;
  std::unique_ptr<SqliteDrawStore> store_;
};
