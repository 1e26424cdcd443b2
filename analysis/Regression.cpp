#include "analysis/Regression.h"

#include <cmath>

HitSeries BuildHitSeries(const DrawHistory& history, int testedNumber) {
  HitSeries hits{};
  for (int row = 1; row <= RecentRows; ++row)
    for (auto number : history.RecentDraws[row].Numbers())
      if (number == testedNumber) hits[row] = 1;
  return hits;
}

WindowRegression ComputeRegression(const HitSeries& hits, int window) {
  const int start = WindowStart[window];
  const double n = WindowSize[window];
  WindowRegression result;

  double sumPositions = 0;
  double sumHits = 0;
  for (int row = start; row <= RecentRows; ++row) {
    sumPositions += row - start + 1;
    sumHits += hits[row];
  }
  const double meanPosition = sumPositions / n;
  const double hitRate = sumHits / n;

  double sxy = 0;
  double sxx = 0;
  double syy = 0;
  for (int row = start; row <= RecentRows; ++row) {
    const double dx = (row - start + 1) - meanPosition;
    const double dy = hits[row] - hitRate;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }

  const double slope = sxy / sxx;
  const double intercept = hitRate - slope * meanPosition;
  const double covariance = sxy / n;
  const double deviationX = std::sqrt(sxx / n);
  const double deviationY = std::sqrt(syy / n);

  result.MeanPosition = meanPosition;
  result.HitRate = hitRate;
  result.Slope = slope;
  result.Intercept = intercept;
  if (deviationX != 0 && deviationY != 0) {
    result.HasCorrelation = true;
    result.Correlation = (covariance / deviationX) / deviationY;
  }
  result.EndValue = n * slope + intercept;
  const double rise = result.EndValue - intercept;
  if (std::fabs(rise) / n < 10) {
    result.HasRegressionFactor = true;
    result.RegressionFactor = 1000 * rise / n;
  }
  return result;
}
