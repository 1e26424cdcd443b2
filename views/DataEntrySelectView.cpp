#include "views/DataEntrySelectView.h"

#include <array>

namespace {
constexpr int ThisViewState = 7;

// No "First Entered Draw": the selection cannot go back past the oldest of
// the 200 most recent draws.
constexpr std::array<ButtonSpec, 7> ButtonTable{{
    {1020, "Enter/Change Data", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 10, 390, 300, 40},
}};
}  // namespace

DataEntrySelectView::DataEntrySelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, ButtonTable, "menu7") {}
