#pragma once

#include <optional>
#include <string>

#include "history/Draw.h"

// Where the user's draws are kept between runs.
class DrawStore {
 public:
  virtual ~DrawStore() = default;
  // Makes `draw` the draw at archive index `index` (an existing one, or the one
  // after the last) durably, all or nothing. Returns what failed, or nothing.
  virtual std::optional<std::string> SaveDraw(int index, const Draw& draw) = 0;
  // The file it writes, for messages.
  virtual std::string Location() const = 0;
};
