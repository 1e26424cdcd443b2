#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/Game.h"
#include "history/GameCalendar.h"

// The games the tests run every game-wide check on: the default game and one
// of each shape the program must handle. Their rules are made up for the tests.
inline std::vector<Game> TestGames() {
  Game sixOf49;
  sixOf49.id = "six-of-49";
  sixOf49.name = "Six of 49";
  sixOf49.numbers = 6;
  sixOf49.of = 49;
  sixOf49.periods = {SchedulePeriod{{2015, 1, 3}, 0b1001000, {"Drawing"}}};  // Wed, Sat
  sixOf49.first = {2015, 1, 3};

  Game twiceDaily;
  twiceDaily.id = "five-of-45";
  twiceDaily.name = "Five of 45";
  twiceDaily.numbers = 5;
  twiceDaily.of = 45;
  twiceDaily.periods = {SchedulePeriod{{2016, 1, 1}, EveryDay, {"Midday", "Evening"}}};
  twiceDaily.first = {2016, 1, 1};
  twiceDaily.skipped.christmas = true;

  Game withBonus;
  withBonus.id = "five-of-69";
  withBonus.name = "Five of 69";
  withBonus.numbers = 5;
  withBonus.of = 69;
  withBonus.bonusNumbers = 1;
  withBonus.bonusOf = 26;
  withBonus.periods = {SchedulePeriod{{2015, 10, 7}, 0b1001000, {"Drawing"}},   // Wed, Sat
                       SchedulePeriod{{2021, 8, 23}, 0b1001010, {"Drawing"}}};  // and Mon
  withBonus.first = {2015, 10, 7};

  Game sevenOf35;
  sevenOf35.id = "seven-of-35";
  sevenOf35.name = "Seven of 35";
  sevenOf35.numbers = 7;
  sevenOf35.of = 35;
  sevenOf35.periods = {SchedulePeriod{{2010, 1, 5}, 0b0000100, {"Drawing"}}};  // Tuesdays
  sevenOf35.first = {2010, 1, 5};
  sevenOf35.skipped.newYear = true;

  return {LittleLotto(), sixOf49, twiceDaily, withBonus, sevenOf35};
}

// A valid drawing of the game from a seeded generator.
inline Draw RandomDrawOf(const Game& game, std::mt19937& generator) {
  std::vector<int> pool(static_cast<std::size_t>(game.of));
  std::iota(pool.begin(), pool.end(), 1);
  std::shuffle(pool.begin(), pool.end(), generator);
  Draw draw = EmptyDraw(game.numbers, game.bonusNumbers);
  for (int k = 0; k < game.numbers; ++k) draw.numbers[k] = static_cast<std::uint8_t>(pool[k]);
  std::sort(draw.numbers.begin(), draw.numbers.begin() + game.numbers);
  for (int b = 0; b < game.bonusNumbers; ++b) {
    if (game.bonusOf == 0) {
      draw.bonus[b] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(game.numbers)]);
    } else {
      std::uniform_int_distribution<int> bonus(1, game.bonusOf);
      do draw.bonus[b] = static_cast<std::uint8_t>(bonus(generator));
      while (b == 1 && draw.bonus[1] == draw.bonus[0]);
    }
  }
  return draw;
}

// A history of `count` random drawings of the game from its drawing `origin` on.
inline DrawHistory TestHistoryOf(const Game& game, int count, int origin = 0, unsigned seed = 7) {
  std::mt19937 generator(seed);
  std::vector<Draw> archive;
  for (int i = 0; i < count; ++i) archive.push_back(RandomDrawOf(game, generator));
  return HistoryFromArchive(std::move(archive), CalendarFor(game), origin);
}
