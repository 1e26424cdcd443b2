#pragma once

#include <optional>

#include "history/DateNavigation.h"
#include "history/DateSelection.h"

// The navigation commands and the select-date views of the command table in
// the terms of history/DateNavigation.

// The step of a navigation button (1021..1026) or "Go" menu item (301..304,
// 401..404); none for any other command.
std::optional<DateStep> DateStepOf(int command);

// Where select-date view `viewState` (5, 7 or 8) opens its selection, and so
// its path; none for any other view.
std::optional<SelectionStart> SelectionStartOf(int viewState);

// Moves the selection for navigation command `command` in view `viewState`,
// on a history that may hold `maximumDraws` draws. Returns false, changing
// nothing, for a command that is no step of that view, and in any view that is
// not a select-date view.
bool NavigateByCommand(DateSelection& selection, int command, int viewState,
                       int maximumDraws = MaximumDrawCount);
