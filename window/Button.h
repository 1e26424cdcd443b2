#pragma once

#include <string>
#include <string_view>

// A push button as a window's constant table lists it.
struct ButtonLayout {
  int id = 0;
  std::string_view text;
  int x = 0, y = 0, width = 0, height = 0;
};

// A push button of a window as made.
struct ButtonInfo {
  int id = 0;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
};
