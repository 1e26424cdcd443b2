#include "app/DrawingSave.h"

#include "app/MyTicketsStore.h"
#include "store/DrawStore.h"

DrawingSaved SaveDrawing(AppState& state, int index, const Draw& draw) {
  DrawHistory& history = state.History;
  if (state.Store == nullptr)
    return {
        "Saving is not possible: this run has no draw store to save to (it uses the sample "
        "history or a history that is only read).",
        {}};
  if (index < 0 || index > history.DrawCount)
    return {"The drawing is not one of the history in use.", {}};
  if (index == history.DrawCount && history.DrawCount >= MaximumDrawsOf(history))
    return {"The history holds the last drawing of its calendar.", {}};
  if (std::optional<std::string> error = state.Store->SaveDraw(index, draw)) return {error, {}};
  if (index == history.DrawCount)
    AppendDraw(history, draw);
  else
    ReplaceDraw(history, index, draw);
  return {std::nullopt, TicketNewsOfDrawing(state.Store->Location(), history, index)};
}
