#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/DrawingSave.h"
#include "history/Draw.h"
#include "history/Game.h"

// The numbers typed for a drawing of the game, checked as data entry and a results file
// check them: the game's k different numbers of 1..N and its bonus numbers.
struct TypedDrawing {
  Draw draw;
  std::string problem;  // empty when the drawing is one of the game's
};
TypedDrawing ReadTypedDrawing(const Game& game, const std::string& numbers,
                              const std::string& bonus);

// Makes `draw` the drawing at archive index `index` through the run's draw store, the save
// data entry makes (its lock and the store's checks); the history in use follows only a
// stored drawing. What went wrong, ending "Nothing was saved.", or what it did for the tickets.
DrawingSaved SaveCorrection(AppState& state, int index, const Draw& draw);

// Takes the last drawing out of the store and the history in use; the store's journal
// records it as an update, which "Undo Last Import" takes back.
std::optional<std::string> RemoveLastDrawing(AppState& state);

// "Monday June 30, 1997": the date of archive drawing `index` as the window writes it.
std::string ArchiveDateText(const DrawHistory& history, int index);

// The archive index of the drawing nearest `date` (the first of the day, or the earlier of two
// as near), in a history of at least one drawing.
int NearestDrawing(const DrawHistory& history, const CivilDate& date);

// The drawings of `indexes` (archive indexes, in that order) as a CSV file with a header
// row, which the results reader reads back.
std::string DrawingsCsv(const DrawHistory& history, const std::vector<int>& indexes);
