#include "views/DataEntrySelectView.h"

#include "app/ViewId.h"

namespace {
constexpr int ThisViewState = ViewId::EntrySelectDate;
}  // namespace

DataEntrySelectView::DataEntrySelectView(AnalyzerWindow& parent, const std::string& title)
    : SelectDateView(parent, title, ThisViewState, "Enter/Change Data", "menu7") {}
