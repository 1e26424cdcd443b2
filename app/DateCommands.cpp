#include "app/DateCommands.h"

#include "app/Commands.h"
#include "app/ViewId.h"

namespace {

struct CommandStep {
  int command;
  DateStep step;
};

constexpr CommandStep CommandSteps[] = {
    {Command::OneDrawBack, DateStep::OneDrawBack},
    {Command::OneDrawAhead, DateStep::OneDrawAhead},
    {Command::EightDrawsBack, DateStep::EightDrawsBack},
    {Command::EightDrawsAhead, DateStep::EightDrawsAhead},
    {Command::FirstEnteredDraw, DateStep::FirstEnteredDraw},
    {Command::LastEnteredDraw, DateStep::LastEnteredDraw},
    {Command::GoBack100, DateStep::GoBack100},
    {Command::GoBack200, DateStep::GoBack200},
    {Command::GoBack500, DateStep::GoBack500},
    {Command::GoBack1000, DateStep::GoBack1000},
    {Command::GoForward100, DateStep::GoForward100},
    {Command::GoForward200, DateStep::GoForward200},
    {Command::GoForward500, DateStep::GoForward500},
    {Command::GoForward1000, DateStep::GoForward1000},
};

struct ViewStart {
  int viewState;
  SelectionStart start;
};

constexpr ViewStart ViewStarts[] = {
    {ViewId::ChartSelectDate, SelectionStart::LastDraw},  // "Frequency Chart - Select Date"
    {ViewId::EntrySelectDate,
     SelectionStart::LastEnteredDraw},  // "Enter New or Change Old Data - Select Date"
    {ViewId::TrendSelectDate, SelectionStart::FirstDraw},  // "Archives - Trend Graph Select Date"
};

}  // namespace

std::optional<DateStep> DateStepOf(int command) {
  for (const CommandStep& entry : CommandSteps)
    if (entry.command == command) return entry.step;
  return std::nullopt;
}

std::optional<SelectionStart> SelectionStartOf(int viewState) {
  for (const ViewStart& entry : ViewStarts)
    if (entry.viewState == viewState) return entry.start;
  return std::nullopt;
}

bool NavigateByCommand(DateSelection& selection, int command, int viewState, int maximumDraws) {
  const std::optional<DateStep> step = DateStepOf(command);
  const std::optional<SelectionStart> start = SelectionStartOf(viewState);
  if (!step || !start) return false;
  return NavigateSelection(selection, *step, PathOf(*start), maximumDraws);
}
