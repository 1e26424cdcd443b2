#include "views/SelectDateView.h"

#include "history/DateNavigation.h"
#include "views/CalendarPanel.h"

namespace {
constexpr int DataEntrySelect = 7;
}

SelectDateView::SelectDateView(AnalyzerWindow& parent, const std::string& title, int viewState,
                               std::span<const ButtonSpec> buttons, std::string_view menuName)
    : AnalyzerWindow(parent, title) {
  AppState& state = State();
  state.ViewState = static_cast<std::int16_t>(viewState);
  AddButtons(buttons);

  DateSelection selection = InitialSelection(viewState, state.History.DrawCount);
  // Only the data-entry path sets EntryDrawCount; the others leave it as it was.
  if (viewState != DataEntrySelect) selection.EntryDrawCount = state.Selection.EntryDrawCount;
  state.Selection = selection;

  SetMenu(menuName);
}

void SelectDateView::Paint(DeviceContext& dc) {
  PaintCalendarFrame(*this, dc);
}

void SelectDateView::PaintDatePanel() {
  ::PaintDatePanel(*this);
}
