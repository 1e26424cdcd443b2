#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/HistorySource.h"
#include "history/Game.h"
#include "store/DrawStore.h"

class AnalyzerApp;
class GameRegistry;
class Window;

// The games of a run and the store of the game in use: the Data popup's Game
// submenu opens another game's history at once, offering to import its first
// results when it has none yet, and the game dialog saves into the registry.
class GameSession {
 public:
  enum class Use {
    Program,  // the interactive program: stores are written, the games file too
    Render,   // render: stores are only read, and games live for the run alone
  };

  // `store` is the store of the history the run started with.
  GameSession(GameRegistry& registry, std::unique_ptr<DrawStore> store, Use use);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Lists the games and connects the app's callbacks to this session, which
  // must outlive the app.
  void Attach(AnalyzerApp& app);

  // Whether a store (and its lock) is held, to be closed before the run ends.
  bool HoldsStore() const { return store_ != nullptr; }

 private:
  void Switch(AnalyzerApp& app, const std::string& id);
  std::optional<std::string> Save(AnalyzerApp& app, const Game& game, bool isNew);
  // Takes the opened history of `game` as the one in use.
  void Adopt(AnalyzerApp& app, const Game& game, OpenedHistory opened);
  void OfferFirstImport(AnalyzerApp& app, Window& main, const Game& game, const std::string& why);
  void ImportFirst(AnalyzerApp& app, Window& main, const Game& game, const std::string& path);

  GameRegistry& registry_;
  std::unique_ptr<DrawStore> store_;
  Use use_;
};
