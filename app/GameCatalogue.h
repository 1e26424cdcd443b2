#pragma once

#include <span>
#include <string_view>

#include "history/Game.h"

// The games Drawlens comes with, read-only: Little Lotto first, the default.
// Each further entry states rules that hold since its first drawing, with the
// source they were taken from beside it.
std::span<const Game> GameCatalogue();

// Whether the id is one of the catalogue's.
bool IsCatalogued(std::string_view id);
