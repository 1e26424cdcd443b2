#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// The hits of the tested number over the last 200 draws, with the regression
// line and the row of figures of each of the five windows of past draws.
class RegressionAnalyzerView : public AnalyzerWindow {
 public:
  RegressionAnalyzerView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;
};
