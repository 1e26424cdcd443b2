#include "app/GameCatalogue.h"

#include <algorithm>
#include <vector>

std::span<const Game> GameCatalogue() {
  // One entry a game, as Game's fields go: id, name, numbers, of, bonus numbers,
  // bonus pool (0 for the main one), periods, first drawing, which drawing of
  // that day, days skipped.
  static const std::vector<Game> games{
      LittleLotto(),
  };
  return games;
}

bool IsCatalogued(std::string_view id) {
  const std::span<const Game> games = GameCatalogue();
  return std::any_of(games.begin(), games.end(), [&](const Game& game) { return game.id == id; });
}
