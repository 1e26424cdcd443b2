#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// The five numbers of the random set in ascending order, each in its own
// coloured box as large dot-matrix digits.
class RandomNumbersView : public AnalyzerWindow {
 public:
  RandomNumbersView(AnalyzerWindow& parent, const std::string& title);

  // Sorts the random set in place, then draws it.
  void Paint(DeviceContext& dc) override;
};
