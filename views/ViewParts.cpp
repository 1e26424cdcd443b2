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
}  // namespace

const std::array<ButtonSpec, 6> WindowChoiceButtons{{
    {717, "200 Draws", 7, 395, 104, 40},
    {718, "100 Draws", 111, 395, 104, 40},
    {719, "50 Draws", 215, 395, 104, 40},
    {720, "25 Draws", 319, 395, 104, 40},
    {721, "10 Draws", 423, 395, 104, 40},
    {Command::ExitView, "Exit", 527, 395, 105, 40},
}};

const CountedText& PastDrawsHeading(int window) {
  return PastDrawsHeadings[static_cast<std::size_t>(std::clamp(window, 1, 5) - 1)];
}

void DrawNumberLabels(DeviceContext& dc, Color colour, int highlighted, Color highlightColour) {
  for (int n = 1; n <= 30; ++n) {
    dc.SetTextColor(n == highlighted ? highlightColour : colour);
    const std::string label = FormatNumber(n, 2);
    const int x = 19 * n + 35;
    dc.TextOut(x, 363, std::string_view(label).substr(0, 1), 1);
    dc.TextOut(x, 376, std::string_view(label).substr(1, 1), 1);
  }
}
