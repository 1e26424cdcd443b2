#pragma once

#include <string>

#include "app/AnalyzerWindow.h"

// The game's k numbers of the random set in ascending order, each in its own
// coloured box as large dot-matrix digits.
class RandomNumbersView : public AnalyzerWindow {
 public:
  RandomNumbersView(AnalyzerWindow& parent, const std::string& title);

  // Sorts the random set in place, then draws it.
  void Paint(DeviceContext& dc) override;

  // Where the box of the number at sorted position 0.. of `count` stands: x0
  // and top, from which its digits are placed, and the box drawn.
  struct BoxPlace {
    int x0;
    int top;
    Rect box;
  };
  static BoxPlace PlaceOfBox(int position, int count);
};
