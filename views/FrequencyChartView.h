#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// "Frequency Chart": how often each number 1..N was drawn from the first draw
// through the draw picked in the select-date view below it.
class FrequencyChartView : public AnalyzerWindow {
 public:
  FrequencyChartView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;
};
