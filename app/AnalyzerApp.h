#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QImage>

#include "analysis/RandomSet.h"
#include "app/AppState.h"
#include "app/ViewEntry.h"
#include "history/Game.h"
#include "window/Application.h"

// The Drawlens program on the window layer: its menus, dialogs and icon, the
// shared state, the views it can open, the main window's picture and the clock.
class AnalyzerApp : public Application {
 public:
  AnalyzerApp(AppState& state, Mode mode = Mode::Headless, std::span<const ViewEntry> views = {});

  AppState& State() const { return state_; }

  void SetViewFactory(int viewState, ViewFactory factory);
  ViewFactory FactoryFor(int viewState) const;

  // Made once per process, like the icon, and shared by every window.
  const QImage& Picture() const;
  TimeOfDay Now() const;

  // The games the Data popup's "Game" submenu lists, in order; with none it
  // lists the history's own game alone. UseGames (GameMenu) sets them and lists them.
  const std::vector<Game>& Games() const { return games_; }
  void SetGames(std::vector<Game> games);
  // Choosing another game there: opens the history of the game of that id.
  std::function<void(const std::string& id)> SwitchGame;
  // OK in the New or Edit Game dialog: saves the game, or says what went wrong.
  std::function<std::optional<std::string>(const Game& game, bool isNew)> SaveGame;
  // The day the game dialog's preview starts on: the system's date unless set.
  std::function<CivilDate()> Today;
  CivilDate DateToday() const;

 private:
  AppState& state_;
  std::vector<ViewFactory> factories_;
  std::vector<Game> games_;
};
