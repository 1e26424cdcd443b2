#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// The hits of every number 1..N over the 200 most recent draws (or as many as
// the history holds), one row of marks per number; a click on a row makes its
// number the indicated one.
class PatternsView : public AnalyzerWindow {
 public:
  PatternsView(AnalyzerWindow& parent, const std::string& title);

  const HandlerTable& Handlers() const override;
  void Paint(DeviceContext& dc) override;
  void RedrawPatterns() override;
};
