#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"

// The main numbers of a run of drawings of k of 1..N, oldest first, each
// drawing's k numbers ascending, in one plain array: what the randomness
// tests read, from a history or from simulated fair drawings alike.
struct DrawSample {
  int k = 0;
  int n = 0;
  int draws = 0;
  std::vector<std::uint8_t> numbers;  // draws x k

  const std::uint8_t* Drawing(int d) const {
    return numbers.data() + static_cast<std::ptrdiff_t>(d) * k;
  }
};

DrawSample SampleOfDraws(std::span<const Draw> draws, int k, int n);
// Window 1..5: the past 200 .. 10 draws (as many as there are); 6: every draw.
DrawSample SampleOfWindow(const DrawHistory& history, int window);
