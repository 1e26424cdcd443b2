#include "views/SelectDateView.h"

#include <array>
#include <vector>

#include "app/Commands.h"
#include "app/DateCommands.h"
#include "views/CalendarPanel.h"

namespace {

// The buttons of a select-date view in the order they are made: the action
// button over "Exit" on the right, the draws back and ahead in two columns on
// the left. The action button's caption is the view's own.
constexpr std::array<ButtonLayout, 8> ButtonTable{{
    {Command::OpenSecondLevel, "", 318, 310, 310, 60},
    {Command::ExitView, "Exit", 318, 370, 310, 60},
    {Command::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {Command::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {Command::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
    {Command::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {Command::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {Command::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
}};

std::vector<ButtonLayout> ButtonsOf(std::string_view actionLabel, SelectionPath path) {
  std::vector<ButtonLayout> buttons;
  for (ButtonLayout button : ButtonTable) {
    if (button.id == Command::OpenSecondLevel) button.text = actionLabel;
    if (path == SelectionPath::DataEntry) {
      // No "First Entered Draw": the selection cannot go back past the oldest
      // of the 200 most recent draws. "Last Entered Draw" spans both columns.
      if (button.id == Command::FirstEnteredDraw) continue;
      if (button.id == Command::LastEnteredDraw) {
        button.x = 10;
        button.width = 300;
      }
    }
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

SelectDateView::SelectDateView(AnalyzerWindow& parent, const std::string& title, int viewState,
                               std::string_view actionLabel, std::string_view menuName)
    : AnalyzerWindow(parent, title) {
  AppState& state = State();
  state.ViewState = static_cast<std::int16_t>(viewState);
  const SelectionStart start = SelectionStartOf(viewState).value();
  AddButtons(ButtonsOf(actionLabel, PathOf(start)));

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
