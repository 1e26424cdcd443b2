#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "analysis/RandomSet.h"
#include "history/DateSelection.h"
#include "history/DrawHistory.h"

class DrawStore;

// Everything the windows share, owned by the application; tests make a fresh one.
struct AppState {
  DrawHistory History;

  std::int16_t ViewState = 0;
  std::int16_t TestedNumber = 0;
  std::int16_t WindowChoice = 0;
  NumberSet RandomSet{};

  DateSelection Selection;
  std::string SelectedDateText;
  std::string ChartEndText;

  // Conjunction Analyzer: x of the last accepted click, 1000 for none.
  std::int16_t LastClickX = 1000;
  // Patterns: y of a click waiting for its redraw, -1 for none.
  std::int16_t PendingClickY = -1;
  // Data entry: the last press, the entry's numbers (0 = empty, ascending) and validity.
  std::int16_t EntryClickX = 0;
  std::int16_t EntryClickY = 0;
  Draw EntrySlots{};
  bool EntryValid = false;

  // The time of day that seeds random sets; the program passes the clock.
  std::function<TimeOfDay()> Clock;

  // Where saved draws go; null when the history is not to be saved.
  DrawStore* Store = nullptr;

  // What the last user action that failed said (a save that could not be
  // written); render reads it after each step and clears it.
  std::string ActionFailure;
};
