#include "views/FrequencyChartSelectView.h"

#include "app/ViewId.h"

namespace {
constexpr int ThisViewState = ViewId::ChartSelectDate;
}  // namespace

FrequencyChartSelectView::FrequencyChartSelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "View Chart", "menu5") {}
