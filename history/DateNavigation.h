#pragma once

#include "history/DateSelection.h"
#include "history/DrawHistory.h"

// One move of the date selection: the navigation buttons of the select-date
// views and the items of their "Go Back" and "Go Forward" menus.
enum class DateStep {
  OneDrawBack,
  OneDrawAhead,
  EightDrawsBack,
  EightDrawsAhead,
  FirstEnteredDraw,
  LastEnteredDraw,
  GoBack100,
  GoBack200,
  GoBack500,
  GoBack1000,
  GoForward100,
  GoForward200,
  GoForward500,
  GoForward1000,
};

// The two ways a selection moves.
enum class SelectionPath {
  // The Frequency chart and Trend graph path: SelectedDraw moves within
  // 0..SelectedRow - 1, SelectedRow holding the number of draws.
  ChartOrGraph,
  // The data-entry path: SelectedRow moves within rows 1..201 of RecentDraws
  // (the 200 most recent draws and the one after them) and SelectedDraw follows it;
  // a history of fewer draws starts at the row of its first, and one that holds
  // its calendar's last drawing ends at row 200.
  DataEntry,
};

// Where a select-date view opens the selection.
enum class SelectionStart {
  LastDraw,         // the chart path on the last draw (the end date of the Frequency chart)
  FirstDraw,        // the graph path on the first draw (the start date of the Trend graph)
  LastEnteredDraw,  // the data-entry path on the last entered draw, row 200
};

// The path a selection opened at `start` moves on.
SelectionPath PathOf(SelectionStart start);

// The selection a select-date view opens with on a history of `drawCount`
// draws. Only the data-entry path sets EntryDrawCount; the others leave it 0.
DateSelection InitialSelection(SelectionStart start, int drawCount);

// Moves the selection one step on `path`, clamped to the allowed range; the
// history may hold `maximumDraws` draws (MaximumDrawsOf). Returns false,
// changing nothing, for a step the path does not have: the data-entry path has
// neither "First Entered Draw" nor the "Go" menus.
bool NavigateSelection(DateSelection& selection, DateStep step, SelectionPath path,
                       int maximumDraws = MaximumDrawCount);
