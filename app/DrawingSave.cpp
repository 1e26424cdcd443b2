/*
 * Saves one drawing typed by hand in a fixed order: the index is checked, the store writes, and
 * the history in memory follows only a write that held.
 */
#include "app/DrawingSave.h"

#include "app/MyTicketsStore.h"
#include "store/DrawStore.h"

DrawingSaved SaveDrawing(AppState& state, int index, const Draw& draw) {
  DrawHistory& history = state.History;
  if (index < 0 || index > history.DrawCount)
    return {"The drawing is not one of the history in use.", {}};
  if (index == history.DrawCount && history.DrawCount >= MaximumDrawsOf(history))
    return {"The history holds the last drawing of its calendar.", {}};
  if (state.Store == nullptr) return {NoDrawStore, {}};
  if (std::optional<std::string> error = state.Store->SaveDraw(index, draw)) return {error, {}};
  // The count is still the old one here, so an equal index means a new drawing.
  if (index == history.DrawCount)
    AppendDraw(history, draw);
  else
    ReplaceDraw(history, index, draw);
  return {std::nullopt, TicketNewsOfDrawing(state.Store->Location(), history, index)};
}
