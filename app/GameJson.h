#pragma once

#include <QJsonObject>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/Game.h"

// A game as JSON, the shape of games.json and of `drawlens report games`:
// {"Id", "Name", "Numbers", "Of", "BonusNumbers", "BonusOf" (null for none or
// the main pool), "Periods": [{"From", "Days": ["Mon", ...], "Drawings"}],
// "First" ("YYYY-MM-DD"), "FirstDrawing" (the name of the first drawing of
// that day, "Drawing" for a game drawn once a day), "Skipped": ["christmas" |
// "christmas-until-YYYY" | "newyear" | "YYYY-MM-DD", ...]}.
QJsonObject GameToJson(const Game& game);

struct GameRead {
  std::optional<Game> game;  // a sound definition (CheckGame has nothing against it)
  std::string error;         // else what is wrong, naming the key
};
GameRead GameFromJson(const QJsonObject& json);

// The weekdays of "mon,wed,fri" or "daily" (any case; "Mon" as JSON writes it
// is one name); nothing when a name is not a weekday.
std::optional<std::uint8_t> ParseDays(const std::vector<std::string>& names);

// The words of Skipped, in the order christmas, newyear, dates.
std::vector<std::string> SkippedWords(const SkippedDays& skipped);
// Adds one word of Skipped (or "none", which clears them) to `skipped`; what
// is wrong with it otherwise.
std::optional<std::string> AddSkippedWord(std::string_view word, SkippedDays& skipped);

// "a,b,c" in its parts, blanks around each part left out.
std::vector<std::string> SplitList(std::string_view text);
