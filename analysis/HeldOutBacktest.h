#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/Backtest.h"

// A strategy tested as forecasting work tests it: its window (1..5) is chosen
// on the first part of the history alone, the window that matched most per
// drawing there (the larger window on a tie), and then scored once on the last
// fraction of the drawings, which the choice never saw.
struct HeldOutBacktest {
  double fraction = 0;       // of the archive's drawings held out
  int trainingDrawings = 0;  // archive indices 0..trainingDrawings - 1: the first part
  int heldOutDrawings = 0;   // the rest, to the newest drawing
  // Entry w: the mean matches of window w over the first part; none where no
  // drawing there has a full window before it.
  std::array<std::optional<double>, 6> trainingMeans{};
  std::optional<int> chosenWindow;  // none when no window could be tried
  Backtest heldOut;                 // the chosen window over the held-out drawings alone
};

inline constexpr double DefaultHoldOut = 0.3;

// `fraction` in (0, 1): the last round(fraction x drawings) drawings are held out.
HeldOutBacktest RunHeldOutBacktest(const DrawHistory& history, Strategy strategy, double fraction,
                                   std::uint32_t seed);
