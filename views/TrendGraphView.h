#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// "Trend Graph": the running trend of the tested number from the start draw
// picked in the select-date view below it.
class TrendGraphView : public AnalyzerWindow {
 public:
  TrendGraphView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;
};
