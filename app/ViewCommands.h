#pragma once

class AnalyzerWindow;

// How views open and go: a first-level view from the main window's buttons, a
// second-level one from its select-date view, and the menu items that stay
// greyed beneath an open view.

// Opens view `viewState` (1..10) over the main window; nothing while a view is open.
void OpenFirstLevelView(AnalyzerWindow& window, int viewState);
// Closes a first-level view and gives the main window its items back.
void ExitFirstLevelView(AnalyzerWindow& window);
// Opens the second-level view of the select-date view `window`.
void OpenSecondLevelView(AnalyzerWindow& window);
// Closes a second-level view and returns to its select-date view.
void ExitSecondLevelView(AnalyzerWindow& window);
