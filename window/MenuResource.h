#pragma once

#include <span>
#include <string_view>

// One item of a menu resource: a command item (command > 0) or a popup (command 0).
struct MenuItemResource {
  std::string_view text;
  int command = 0;
  std::span<const MenuItemResource> items{};
  char mnemonic = 0;  // the letter that opens a popup with Alt, 0 for none
};

// The popups of a menu bar. The last popup, "Help", stands at the right-hand end.
struct MenuResource {
  std::string_view name;
  std::span<const MenuItemResource> popups;
};

// The program's menu resource of a name, or nullptr.
using MenuLookup = const MenuResource* (*)(std::string_view name);
