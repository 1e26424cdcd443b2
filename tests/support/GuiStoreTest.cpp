#include "tests/support/GuiStoreTest.h"

#include "app/DataCommands.h"

void GuiStoreTest::TearDown() {
  env.state.Store = nullptr;
  store_.reset();
}

void GuiStoreTest::MakeStore(const DrawHistory& history) {
  env.state.Store = nullptr;
  store_.reset();
  std::filesystem::remove(storePath());
  SqliteDrawStore::Opened made = SqliteDrawStore::Create(storePath().string(), history);
  ASSERT_TRUE(made.store) << made.error;
  store_ = std::move(made.store);
  env.state.Store = store_.get();
}

void GuiStoreTest::UseStore(const DrawHistory& history) {
  ASSERT_NO_FATAL_FAILURE(MakeStore(history));
  env.state.History = history;
  env.Main().SetTitle(MainTitle(history));
}
