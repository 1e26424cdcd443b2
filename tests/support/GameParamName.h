#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "history/Game.h"

// A game prints as its id in test listings.
inline void PrintTo(const Game& game, std::ostream* os) {
  *os << game.id;
}

// A test of each game is named after its id ("little_lotto").
inline std::string GameParamName(const ::testing::TestParamInfo<Game>& param) {
  std::string name = param.param.id;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}
