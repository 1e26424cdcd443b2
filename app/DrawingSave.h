#pragma once

#include <optional>
#include <string>

#include "app/AppState.h"
#include "history/Draw.h"

// Why a run without a draw store saves nothing.
inline constexpr const char* NoDrawStore =
    "Saving is not possible: this run has no draw store to save to (it uses the sample history "
    "or a history that is only read).";

// What saving one drawing did: why nothing was saved, or what it did for the
// tickets kept in the store (empty without tickets).
struct DrawingSaved {
  std::optional<std::string> error;
  std::string ticketNews;
};

// The one write of a drawing typed by hand, in data entry and in the Drawings
// window: `draw` becomes archive drawing `index` (a stored one, or the next one
// when `index` is the history's count) through the run's store, with its lock
// and its checks; only a stored drawing enters the history the analyses read.
DrawingSaved SaveDrawing(AppState& state, int index, const Draw& draw);
