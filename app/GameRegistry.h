#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/Game.h"

// Where the user's own games and the last game used are kept: games.json in
// the folder of the default game's store.
std::string GamesFilePath();

// The games the program knows: the catalogue's, which cannot be changed, and
// the user's own, kept in games.json with the last game used. Nothing is
// written until Save.
class GameRegistry {
 public:
  explicit GameRegistry(std::string path = GamesFilePath());

  // Reads the file; a missing one is a first start (the catalogue alone, Little
  // Lotto last used). A damaged one is left as it is: the registry holds the
  // catalogue alone and refuses every change, and the message says what is
  // wrong, where and what to do.
  std::optional<std::string> Load();

  const std::string& Path() const { return path_; }
  // The catalogue's games first, then the user's in the order they were added.
  const std::vector<Game>& Games() const { return games_; }
  const Game* Find(std::string_view id) const;
  // "little-lotto, six-of-49": every id, for messages.
  std::string KnownIds() const;

  // Each refused with what is wrong in words a person can act on.
  std::optional<std::string> Add(const Game& game);
  // Only a game of the user's; the id stays.
  std::optional<std::string> Edit(const std::string& id, const Game& game);
  // Only a game of the user's; the last game used becomes Little Lotto if it was this one.
  std::optional<std::string> Remove(const std::string& id);

  // The game the program opens with.
  const Game& LastUsed() const;
  // Records the game as the last used and saves, when it is not already.
  std::optional<std::string> RecordUse(const std::string& id);

  // Writes games.json whole or not at all (QSaveFile).
  std::optional<std::string> Save() const;

  struct Choice {
    const Game* game = nullptr;  // null when the id is not a known game's
    std::string error;
  };
  // The game of a command's --game, or without one the last game used.
  Choice Choose(const std::optional<std::string>& id) const;

 private:
  std::optional<std::string> Damaged() const;
  std::optional<std::string> UnknownGame(const std::string& id) const;

  std::string path_;
  std::vector<Game> games_;
  std::string lastUsed_;
  std::optional<std::string> damage_;  // what Load found wrong with the file
};
