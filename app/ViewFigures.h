#pragma once

#include <string>
#include <vector>

#include <QJsonObject>

#include "app/ViewId.h"

struct AppState;
struct DrawHistory;

// The figures a view shows as a table: a header row and rows of cells.
struct FigureTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  bool IsEmpty() const { return header.empty(); }
};

// The `drawlens report` object of the analysis that view `viewState` shows
// for the selections in `state` (its window of draws, tested number, date);
// empty for a view that shows no analysis.
QJsonObject ViewReport(const AppState& state, int viewState);

// The figures view `viewState` (0 the main window, which has none) shows,
// their numbers those of ViewReport.
FigureTable ViewFigures(const AppState& state, int viewState);
// Tab-separated lines, the header first, each line ending in a newline.
std::string TabSeparated(const FigureTable& table);
// A figure as text: a number as JSON writes it, nothing for null.
std::string FigureText(const QJsonValue& value);

// The file a picture of the view is offered to be saved as, such as
// "drawlens-regression-27.png".
std::string PictureFileName(const AppState& state, int viewState);
// Which draws the view covers, in words, for the header of a printed page.
std::string DrawsCovered(const AppState& state, int viewState);

// The text of a draw's date ("Friday October 28, 1994"), without a one-digit day's blank.
std::string DateText(int drawIndex);
// The same of archive draw `drawIndex` of the history, by its calendar; a game
// drawn more than once a day adds the drawing's name ("... 2016 Evening").
std::string DateText(const DrawHistory& history, int drawIndex);
