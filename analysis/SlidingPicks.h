#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "analysis/RandomSet.h"
#include "analysis/Strategy.h"
#include "history/DrawHistory.h"

// A strategy's picks for one drawing after another, as PickNumbers gives them,
// without looking at the whole window again for each: the counts (or the
// overdue weights) slide along, the drawing that enters added and the one that
// leaves (or moves to an older band) taken off. A number is among the k picked
// when fewer than k others score more: a count over the N scores that compares
// several at a time, with no sort and no branch on the scores, and a backtest
// asks it only of the k numbers drawn.
class SlidingPicks {
 public:
  // The first pick is for the drawing at archive index `first`, which has a full
  // look-back before it.
  SlidingPicks(const DrawHistory& history, Strategy strategy, int window, int first);

  // The picks for the next drawing: `first`, then each one after it in turn.
  NumberSet Next(std::mt19937& generator);
  // How many numbers of the next drawing its picks match.
  int NextMatches(std::mt19937& generator);

 private:
  // Room for numbers 0..70 and a few more, so that a count runs over whole words.
  static constexpr int Keys = 72;
  static constexpr int Short = 32;  // enough for numbers 0..31

  void Advance();
  void Add(int drawing, int weight);
  bool Picked(int number) const;

  const DrawHistory& history_;
  const Game& game_;
  Strategy strategy_;
  int span_;
  bool picked_ = false;
  int drawing_;
  // Entry n: the score of number n x 128 + 127 - n, so that one key orders by
  // score and, among equal scores, the smaller number first; the lowest int
  // where no number is. The score is the higher the better: counts (Hot),
  // minus counts (Cold), minus weights (Overdue).
  std::array<int, Keys> key_{};
};
