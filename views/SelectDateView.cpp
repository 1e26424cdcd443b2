#include "views/SelectDateView.h"

#include "app/DateCommands.h"
#include "views/CalendarPanel.h"

SelectDateView::SelectDateView(AnalyzerWindow& parent, const std::string& title, int viewState,
                               std::span<const ButtonSpec> buttons, std::string_view menuName)
    : AnalyzerWindow(parent, title) {
  AppState& state = State();
  state.ViewState = static_cast<std::int16_t>(viewState);
  AddButtons(buttons);

  const SelectionStart start = SelectionStartOf(viewState).value();
  DateSelection selection = InitialSelection(start, state.History.DrawCount);
  // Only the data-entry path sets EntryDrawCount; the others leave it as it was.
  if (PathOf(start) != SelectionPath::DataEntry)
    selection.EntryDrawCount = state.Selection.EntryDrawCount;
  state.Selection = selection;

  SetMenu(menuName);
}

void SelectDateView::Paint(DeviceContext& dc) {
  PaintCalendarFrame(*this, dc);
}

void SelectDateView::PaintDatePanel() {
  ::PaintDatePanel(*this);
}
