#pragma once

#include <span>
#include <string_view>

class Window;

// What a key does in a window: press one of its buttons, or choose the first
// item of its "Help" popup.
enum class KeyAction { Button, FirstHelpItem };

struct KeyBinding {
  int key;  // window/Keys.h
  KeyAction action;
  int id = 0;  // the button
};

// The keys of every Drawlens window, in the order they are tried: a key acts
// through the first row whose button the window has (and only when it has one).
std::span<const KeyBinding> KeyBindings();

// Acts on a key by the first binding that fits the window; false when none does.
bool PressBoundKey(Window& window, int key);
// Presses the button that leaves the window, "Exit" or "Exit without Saving", if it has one.
void PressExit(Window& window);

// The keys for people, as `drawlens render --help` lists them.
struct KeyHelpRow {
  std::string_view keys;
  std::string_view what;
};
std::span<const KeyHelpRow> KeyHelp();
