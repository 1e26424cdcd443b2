#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"

// Flag i (1..200) is 1 when RecentDraws row i holds the tested number; index 0 unused.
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
WindowRegression ComputeRegression(const HitSeries& hits, int window);
