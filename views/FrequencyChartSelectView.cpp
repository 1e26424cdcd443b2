#include "views/FrequencyChartSelectView.h"

#include <array>

namespace {
constexpr int ThisViewState = 5;

constexpr std::array<ButtonSpec, 8> ButtonTable{{
    {1020, "View Chart", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 160, 390, 150, 40},
}};
}  // namespace

FrequencyChartSelectView::FrequencyChartSelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, ButtonTable, "menu5") {}
