#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <QAction>

#include "window/Menu.h"
#include "window/Window.h"
#include "window/WindowFrame.h"

namespace menu_items {
inline void Collect(const std::vector<MenuItem>& items, std::vector<int>& commands) {
  for (const MenuItem& item : items) {
    if (item.command != 0) commands.push_back(item.command);
    Collect(item.items, commands);
  }
}
}  // namespace menu_items

// The commands of every item of the window's menu, popups within popups included.
inline std::vector<int> MenuCommands(const Window& window) {
  std::vector<int> commands;
  menu_items::Collect(window.GetMenu().Popups(), commands);
  return commands;
}

// How many of the window's menu items can be chosen; the window and the menu
// bar on the screen must agree on each.
inline int EnabledMenuItems(const Window& window) {
  int enabled = 0;
  for (int command : MenuCommands(window)) {
    const bool shown = window.Frame()->Action(command)->isEnabled();
    EXPECT_EQ(window.GetMenu().Find(command)->enabled, shown) << command;
    enabled += shown;
  }
  return enabled;
}
