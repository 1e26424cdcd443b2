#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// The hits of every number over the 200 most recent draws, one row of marks
// per number; a click on a row makes its number the indicated one.
class PatternsView : public AnalyzerWindow {
 public:
  PatternsView(AnalyzerWindow& parent, const std::string& title);

  const HandlerTable& Handlers() const override;
  void Paint(DeviceContext& dc) override;
  void RedrawPatterns() override;
};
