#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// How many draws the tested number skipped between its drawings, as ten rows
// by ten columns of counts; a change of number or span redraws only the cells
// and headings.
class SkippingHabitView : public AnalyzerWindow {
 public:
  SkippingHabitView(AnalyzerWindow& parent, const std::string& title);

  void Paint(DeviceContext& dc) override;
  void RedrawSkipping() override;
};
