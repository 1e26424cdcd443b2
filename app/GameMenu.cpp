#include "app/GameMenu.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/AnalyzerApp.h"
#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/GameDialog.h"
#include "window/Window.h"

namespace {

bool IsGameItem(const MenuItem& item) {
  return item.command >= Command::FirstGame &&
         item.command < Command::FirstGame + Command::GameItems;
}

bool IsSeparator(const MenuItem& item) {
  return item.command == 0 && item.items.empty();
}

const std::string& CurrentId(const AnalyzerApp& app) {
  return GameOf(app.State().History).id;
}

}  // namespace

std::vector<MenuItem> GameItems(const std::vector<Game>& games, const std::string& current) {
  std::vector<MenuItem> items;
  const std::size_t listed = std::min(games.size(), static_cast<std::size_t>(Command::GameItems));
  for (std::size_t g = 0; g < listed; ++g) {
    MenuItem item;
    item.text = games[g].name;
    item.command = Command::FirstGame + static_cast<int>(g);
    item.checkable = true;
    item.checked = games[g].id == current;
    items.push_back(std::move(item));
  }
  return items;
}

void ListGames(Menu& menu, const std::vector<Game>& games, const std::string& current) {
  MenuItem* popup = menu.FindPopup("Game");
  if (popup == nullptr) return;
  std::vector<MenuItem>& items = popup->items;
  const auto kept = std::find_if(items.begin(), items.end(), [](const MenuItem& item) {
    return !IsGameItem(item) && !IsSeparator(item);
  });
  items.erase(items.begin(), kept);
  std::vector<MenuItem> listed = GameItems(games, current);
  if (listed.empty()) return;
  const MenuItem* newGame = menu.Find(Command::NewGame);
  for (MenuItem& item : listed) item.enabled = newGame == nullptr || newGame->enabled;
  listed.push_back(MenuItem{});
  items.insert(items.begin(), listed.begin(), listed.end());
}

std::vector<Game> ListedGames(const AnalyzerApp& app) {
  if (!app.Games().empty()) return app.Games();
  return {GameOf(app.State().History)};
}

void UseGames(AnalyzerApp& app, std::vector<Game> games) {
  app.SetGames(std::move(games));
  if (Window* main = app.MainWindow()) FollowGame(app, *main);
}

void FollowGame(AnalyzerApp& app, Window& main) {
  ShowHistoryOf(main, app.State().History);
  Menu menu = main.GetMenu();
  ListGames(menu, ListedGames(app), CurrentId(app));
  main.SetMenu(std::move(menu));
}

void ChooseGame(AnalyzerApp& app, Window& main, int command) {
  const std::vector<Game> games = ListedGames(app);
  const int index = command - Command::FirstGame;
  if (index < 0 || index >= static_cast<int>(games.size()) || index >= Command::GameItems) return;
  const std::string id = games[static_cast<std::size_t>(index)].id;
  if (id != CurrentId(app) && app.SwitchGame) app.SwitchGame(id);
  FollowGame(app, main);
}

void OpenGameDialog(AnalyzerApp& app, Window& main, bool isNew) {
  std::vector<std::string> ids;
  for (const Game& game : ListedGames(app)) ids.push_back(game.id);
  std::optional<Game> editing;
  if (!isNew) editing = GameOf(app.State().History);
  AnalyzerApp* program = &app;
  auto save = [program, isNew](const Game& game) -> std::optional<std::string> {
    std::optional<std::string> error;
    if (!program->SaveGame)
      error = "this run keeps no games, so nothing was saved.";
    else
      error = program->SaveGame(game, isNew);
    if (error) {
      program->State().ActionFailure = *error;
      return error;
    }
    if (Window* shown = program->MainWindow()) FollowGame(*program, *shown);
    return std::nullopt;
  };
  app.ShowDialog(
      std::make_unique<GameDialog>(std::move(editing), std::move(ids), app.DateToday(), save),
      main);
}
