#include "analysis/Regression.h"

#include <algorithm>
#include <cmath>

HitSeries BuildHitSeries(const DrawHistory& history, int testedNumber) {
  HitSeries hits{};
  hits[0] =
      static_cast<std::uint8_t>(std::clamp(RecentRows - history.DrawCount, 0, RecentRows - 1));
  for (int row = 1; row <= RecentRows; ++row)
    for (auto number : history.RecentDraws[row].Numbers())
      if (number == testedNumber) hits[row] = 1;
  return hits;
}

WindowRegression ComputeRegression(const HitSeries& hits, int window) {
  const int start = std::max(WindowStart[window], 1 + int{hits[0]});
  const double n = NextDrawRow - start;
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

  // A single drawing has no line but its level.
  const double slope = sxx > 0 ? sxy / sxx : 0.0;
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
