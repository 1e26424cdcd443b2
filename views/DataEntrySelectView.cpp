#include "views/DataEntrySelectView.h"

namespace {
constexpr int ThisViewState = 7;
}  // namespace

DataEntrySelectView::DataEntrySelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "Enter/Change Data", "menu7") {}
