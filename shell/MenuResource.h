#pragma once

#include <span>
#include <string_view>

// One item of a menu resource: a command item (command > 0) or a popup (command 0).
struct MenuItemResource {
  std::string_view text;
  int command = 0;
  std::span<const MenuItemResource> items{};
};

// The popups of a menu bar. The last popup, "Help", stands at the right-hand end.
struct MenuResource {
  std::string_view name;
  std::span<const MenuItemResource> popups;
};

// "menum", "menu0".."menu9", "menu_1".."menu_3"; nullptr for another name.
const MenuResource* FindMenuResource(std::string_view name);
