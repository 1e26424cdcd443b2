#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// Every number rated from 0 ('HOT') to 10 ('COLD') over the last 200 draws.
class OverdueChartView : public AnalyzerWindow {
 public:
  OverdueChartView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;

  // Pixels per unit of overdue score for the range of the scores, at least 1.
  static int ScaleFor(double range);
};
