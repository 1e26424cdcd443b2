#pragma once

#include <string>

#include "window/Geometry.h"

// One text as drawn: exactly the characters output, at its top-left position.
struct TextRecord {
  int x = 0;
  int y = 0;
  std::string text;
  Color color{};
};
