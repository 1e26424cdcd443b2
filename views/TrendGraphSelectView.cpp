#include "views/TrendGraphSelectView.h"

namespace {
constexpr int ThisViewState = 8;
}  // namespace

TrendGraphSelectView::TrendGraphSelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "View Graph", "menu8") {}
