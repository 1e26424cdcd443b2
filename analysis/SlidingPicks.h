#pragma once

#include <array>
#include <optional>
#include <random>

#include "analysis/CountBuckets.h"
#include "analysis/RandomSet.h"
#include "analysis/Strategy.h"
#include "history/DrawHistory.h"

// A strategy's picks for one drawing after another, as PickNumbers gives them,
// without looking at the whole window again for each: the counts (or the
// overdue weights) slide along, the drawing that enters added and the one that
// leaves (or moves to an older band) taken off, and the k best are found in one
// pass over the N scores instead of a sort of all N.
class SlidingPicks {
 public:
  // The first pick is for the drawing at archive index `first`, which has a full
  // look-back before it.
  SlidingPicks(const DrawHistory& history, Strategy strategy, int window, int first);

  // The picks for the next drawing: `first`, then each one after it in turn.
  NumberSet Next(std::mt19937& generator);

 private:
  void Slide();
  void Add(int drawing, int weight);

  const DrawHistory& history_;
  const Game& game_;
  Strategy strategy_;
  int span_;
  int drawing_;
  bool picked_ = false;
  // The higher the better: counts (Hot), minus counts (Cold), minus weights (Overdue).
  std::array<int, MaxNumber + 1> score_{};
  std::optional<CountBuckets> counts_;  // Hot and Cold: the numbers by their count
};
