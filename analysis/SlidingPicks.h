#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "analysis/RandomSet.h"
#include "analysis/Strategy.h"
#include "history/DrawHistory.h"

// The numbers of a pick as bits: bit n % 64 of word n / 64 for number n.
using NumberBits = std::array<std::uint64_t, 2>;

// A strategy's picks for one drawing after another, as PickNumbers gives them,
// without looking at the whole window again for each: the counts (or the
// overdue weights) slide along, the drawing that enters added and the one that
// leaves (or moves to an older band) taken off. The k best stay the k best
// while they, and no others, still score at least as much as the k-th best did
// (most slides change none of them); else they are ranked among the few that
// score as much as the (k + 3)-th best did, and only when fewer than k are left
// there among all N.
class SlidingPicks {
 public:
  // The first pick is for the drawing at archive index `first`, which has a full
  // look-back before it.
  SlidingPicks(const DrawHistory& history, Strategy strategy, int window, int first);

  // The picks for the next drawing: `first`, then each one after it in turn.
  NumberSet Next(std::mt19937& generator);
  // The same picks as bits, without ordering them.
  NumberBits NextBits(std::mt19937& generator);

 private:
  // Room for numbers 0..70 and a few more, so that a count runs over whole words.
  static constexpr int Keys = 72;
  static constexpr int Short = 32;  // enough for numbers 0..31

  void Advance();
  void Slide();
  void Add(int drawing, int weight);
  int CountAtLeast(int key) const;
  // The k best of the numbers whose key is `floor` or more, at least k of them.
  void Select(int floor);
  void Keep(const int* keys);  // the k best first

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
  int threshold_ = 0;                // the k best, and no others, have this key or more
  int guard_ = 0;                    // the key of the (k + 3)-th best, or of the last
  std::array<int, MaxDrawn> top_{};  // the k best numbers
  NumberBits best_{};                // the same as bits
};
