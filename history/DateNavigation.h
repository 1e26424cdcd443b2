#pragma once

#include "history/DateSelection.h"

// The selection a select-date view (ViewState 5, 7 or 8) opens with.
DateSelection InitialSelection(int viewState, int drawCount);

// Moves the selection for a navigation command (1021..1026, 301..304,
// 401..404) in select-date view `viewState`, clamped to the allowed range.
// Returns false, changing nothing, for any other command.
bool NavigateSelection(DateSelection& selection, int command, int viewState);
