#include "views/TrendGraphSelectView.h"

#include "app/ViewId.h"

namespace {
constexpr int ThisViewState = ViewId::TrendSelectDate;
}  // namespace

TrendGraphSelectView::TrendGraphSelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "View Graph", "menu8") {}
