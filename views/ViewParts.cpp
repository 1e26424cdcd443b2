#include "views/ViewParts.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/Commands.h"
#include "window/Primitives.h"
#include "window/Window.h"

namespace {
constexpr std::array<CountedText, 5> PastDrawsHeadings{{
    {"Past 200 Draws", 14},
    {"Past 100 Draws", 14},
    {"Past 50 Draws", 13},
    {"Past 25 Draws", 13},
    {"Past 10 Draws", 13},
}};

// The two rows of the number labels.
constexpr int UpperRow = 363;
constexpr int LowerRow = 376;

// How many draws of the window the history lacks none of; 0 while it holds the whole window.
int ShortWindow(const DrawHistory& history, int window) {
  const int size = WindowSize[static_cast<std::size_t>(std::clamp(window, 1, 5))];
  const int held = DrawsInWindow(history, size);
  return held < size ? held : 0;
}
}  // namespace

const std::array<ButtonLayout, 6> WindowChoiceButtons{{
    {Command::WindowButton(0), "200 Draws", 7, 395, 104, 40},
    {Command::WindowButton(1), "100 Draws", 111, 395, 104, 40},
    {Command::WindowButton(2), "50 Draws", 215, 395, 104, 40},
    {Command::WindowButton(3), "25 Draws", 319, 395, 104, 40},
    {Command::WindowButton(4), "10 Draws", 423, 395, 104, 40},
    {Command::ExitView, "Exit", 527, 395, 105, 40},
}};

const CountedText& PastDrawsHeading(int window) {
  return PastDrawsHeadings[static_cast<std::size_t>(std::clamp(window, 1, 5) - 1)];
}

std::string PastDrawsTitle(const DrawHistory& history, int window) {
  const int held = ShortWindow(history, window);
  if (held == 0) {
    const CountedText& heading = PastDrawsHeading(window);
    return std::string(heading.text.substr(0, static_cast<std::size_t>(heading.count)));
  }
  return "Past " + std::to_string(held) + (held == 1 ? " Draw" : " Draws") + " (all there are)";
}

std::string PastDrawsLegend(const DrawHistory& history, int window) {
  const int held = ShortWindow(history, window);
  if (held == 0) return PastDrawsTitle(history, window);
  return held == 1 ? std::string("The Only Draw") : "All " + std::to_string(held) + " Draws";
}

NumberColumns ColumnsOf(const DrawHistory& history) {
  return NumberColumns{GameOf(history).of};
}

void DrawNumberLabels(DeviceContext& dc, const NumberColumns& columns, Color colour,
                      int highlighted, Color highlightColour) {
  for (int n = 1; n <= columns.highest; ++n) {
    dc.SetTextColor(n == highlighted ? highlightColour : colour);
    if (!columns.StackedLabels()) {
      const std::string label = FormatNumber(n, 0);
      dc.TextOut(columns.BarX(n) - dc.TextWidth(label) / 2, n % 2 == 1 ? UpperRow : LowerRow,
                 label);
      continue;
    }
    const std::string label = FormatNumber(n, 2);
    const int x = columns.LabelX(n);
    dc.TextOut(x, UpperRow, std::string_view(label).substr(0, 1), 1);
    dc.TextOut(x, LowerRow, std::string_view(label).substr(1, 1), 1);
  }
}
