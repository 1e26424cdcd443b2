#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"
#include "history/Game.h"

// Flag i (1..200) is 1 when RecentDraws row i holds the tested number. Index 0
// holds how many of the first rows lie before the history's first draw (0 with
// 200 draws or more): those rows are no drawings and take no part in a window.
using HitSeries = std::array<std::uint8_t, RecentRows + 1>;

struct WindowRegression {
  double MeanPosition = 0;
  double HitRate = 0;
  double Slope = 0;
  double Intercept = 0;
  double EndValue = 0;
  bool HasCorrelation = false;
  double Correlation = 0;  // valid only with HasCorrelation
  bool HasRegressionFactor = false;
  double RegressionFactor = 0;  // valid only with HasRegressionFactor
};

HitSeries BuildHitSeries(const DrawHistory& history, int testedNumber);
// The least-squares line of the window's flags against the drawings' positions
// 1..n, n the drawings the window holds (its size, or fewer in a short history).
WindowRegression ComputeRegression(const HitSeries& hits, int window);

// The frequency a fair drawing gives every number: k / N (1/6 for five of 30).
inline double ExpectedHitRate(const Game& game) {
  return static_cast<double>(game.numbers) / game.of;
}
