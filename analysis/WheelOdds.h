#pragma once

#include <vector>

#include "history/Draw.h"

// The chance, in one fair drawing of k of 1..N, that some ticket holds `matched`
// or more of the drawn numbers.
struct WheelOdds {
  double wheel = 0;   // for the tickets of the wheel
  double random = 0;  // for as many tickets picked at random, each on its own
};

// Worked out exactly: a drawing meets the chosen numbers in a set X, and the
// C(N - v, k - |X|) drawings of each X win alike; every X of `guaranteed` or
// more numbers wins by the wheel's guarantee. The random tickets win each with
// the hypergeometric chance p of `matched` or more, so some does with 1 - (1 - p)^b.
// `numbers` ascending, as a wheel holds them.
WheelOdds OddsOfWheel(const std::vector<Draw>& tickets, const std::vector<int>& numbers, int k,
                      int highest, int matched, int guaranteed);
