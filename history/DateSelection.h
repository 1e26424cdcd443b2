#pragma once

#include <cstdint>

// The draw picked in a select-date view, shared with its second-level view.
struct DateSelection {
  int SelectedDraw = 0;
  int SelectedRow = 0;
  int EntryDrawCount = 0;
};
