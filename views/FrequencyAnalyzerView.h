#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// Bars of how often each number 1..N was drawn in the chosen window of past draws.
class FrequencyAnalyzerView : public AnalyzerWindow {
 public:
  FrequencyAnalyzerView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;

  // Pixels per count for counts from `smallest` to `largest`, at least 1.
  static int ScaleFor(int largest, int smallest);
  // Spacing of the labelled counts on the vertical scale.
  static int LabelStepFor(int scale);
};
