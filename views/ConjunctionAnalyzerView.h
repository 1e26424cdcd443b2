#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// Bars of how often each other number was drawn together with the tested
// number; a click over a number's column makes it the tested number.
class ConjunctionAnalyzerView : public AnalyzerWindow {
 public:
  ConjunctionAnalyzerView(AnalyzerWindow& parent, const std::string& title);

  const HandlerTable& Handlers() const override;
  void Paint(DeviceContext& dc) override;

  // Pixels per count for counts from `smallest` to `largest`, at least 1.
  static int ScaleFor(int largest, int smallest);

 private:
  static void OnLButtonDown(Window& window, const Message& message);
};
