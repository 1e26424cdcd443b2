#include "views/FrequencyChartSelectView.h"

namespace {
constexpr int ThisViewState = 5;
}  // namespace

FrequencyChartSelectView::FrequencyChartSelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "View Chart", "menu5") {}
