#pragma once

#include <string>
#include <string_view>

// An item of a window's right-click menu as a constant table lists it: its
// command arrives as a menu command, from the menu or from its shortcut key
// (window/Keys.h, 0 for none).
struct ContextItem {
  std::string_view text;
  int command = 0;
  int shortcut = 0;
};

// An item of a window's right-click menu as made.
struct ContextMenuEntry {
  std::string text;
  int command = 0;
  int shortcut = 0;
  bool enabled = true;
  bool startsGroup = false;  // a separator stands above it
};
