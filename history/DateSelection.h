#pragma once

#include <cstdint>

// The draw picked in a select-date view, shared with its second-level view.
struct DateSelection {
  std::int16_t SelectedDraw = 0;
  std::int16_t SelectedRow = 0;
  std::int16_t EntryDrawCount = 0;
};
