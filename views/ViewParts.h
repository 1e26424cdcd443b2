#pragma once

#include <array>
#include <span>
#include <string_view>

#include "window/DeviceContext.h"
#include "window/Window.h"

class Window;

// "200 Draws" .. "10 Draws" (commands 717..721) and "Exit", under the charts
// whose window of past draws the user chooses.
extern const std::array<ButtonSpec, 6> WindowChoiceButtons;

// A text with the count of characters that is output.
struct CountedText {
  std::string_view text;
  int count;
};

// "Past 200 Draws" .. "Past 10 Draws" for the windows 1..5; other values are clamped.
const CountedText& PastDrawsHeading(int window);

// The labels 1..30 under the bar charts, each number's two characters one above
// the other in its 19-pixel column; `highlighted` (0 for none) gets its own colour.
void DrawNumberLabels(DeviceContext& dc, Color colour, int highlighted = 0,
                      Color highlightColour = {});
