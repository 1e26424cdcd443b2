#pragma once

#include <functional>

#include "analysis/RandomSet.h"
#include "history/DrawHistory.h"

struct AppState;
class DrawStore;

// The time of day now, to the hundredth of a second.
TimeOfDay SystemTimeOfDay();

// The shared state as the program starts: the history with its derived rows,
// ViewState 0, the first random set from the clock and TestedNumber 1.
void StartUp(AppState& state, DrawHistory history, DrawStore* store,
             std::function<TimeOfDay()> clock);
