#pragma once

#include <string>

#include "app/AnalyzerWindow.h"
#include "history/Game.h"

// "Enter New Data": the game's numbers 1..N in a grid (and its own bonus pool
// beside it) and a slot for each number of a drawing, filled from the selected
// draw; clicks select and deselect numbers, and a valid entry can be saved as
// the draw of the selected date.
class DataEntryView : public AnalyzerWindow {
 public:
  DataEntryView(AnalyzerWindow& parent, const std::string& title);

  const HandlerTable& Handlers() const override;
  void Paint(DeviceContext& dc) override;
  void RedrawEntry() override;
  // An entry that differs from the stored draw goes only when the user agrees.
  std::optional<UserPrompt> DropQuestion() const override;

  // "Save New Data and Exit": stores the entry first, then changes the history
  // in memory and returns to the select-date view. Nothing happens on an
  // invalid entry; a failed write leaves everything as it was and says so, in
  // ActionFailure too.
  void SaveEntry();

 private:
  void ReportSaveFailure(const std::string& message);
  // Another game than the default one: its grid and slots, and the redraw of its entry.
  void PaintGameGrid(DeviceContext& dc, const Game& game);
  void RedrawGameEntry(DeviceContext& dc, const Game& game);
};
