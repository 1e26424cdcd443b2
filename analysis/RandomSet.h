#pragma once

#include <cstdint>
#include <random>

#include "analysis/NumberSet.h"
#include "history/Game.h"

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// The generator is seeded afresh from the time of day for every set, so two
// sets made within the same hundredth of a second are equal. The set holds the
// game's k numbers of 1..N and, for a game with a bonus drawing, its bonus ones.
NumberSet MakeRandomSet(const TimeOfDay& time, const Game& game = LittleLotto());

// The next set of k different numbers of 1..N from a generator (and the bonus
// ones when `withBonus`); the same sets with every standard library. The
// default game's sets are those its five-of-30 pick always gave.
NumberSet DrawRandomSet(std::mt19937& generator, const Game& game = LittleLotto(),
                        bool withBonus = false);
