#pragma once

#include <span>
#include <string_view>

class Window;

// Acts on a key by the first of the bindings of every Drawlens window that
// fits the window (one to a button only where the window has that button);
// false when none does.
bool PressBoundKey(Window& window, int key);
// Presses the button that leaves the window, "Exit" or "Exit without Saving", if it has one.
void PressExit(Window& window);

// The keys for people, as `drawlens render --help` lists them.
struct KeyHelpRow {
  std::string_view keys;
  std::string_view what;
};
std::span<const KeyHelpRow> KeyHelp();
