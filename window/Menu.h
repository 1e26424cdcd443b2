#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "window/MenuResource.h"

struct MenuItem {
  std::string text;
  int command = 0;  // 0 for a popup
  bool enabled = true;
  std::vector<MenuItem> items;
  char mnemonic = 0;
  bool checkable = false;  // a choice among others, shown with its mark
  bool checked = false;
};

// A window's menu bar, built from a menu resource; items are greyed and
// enabled by command id.
class Menu {
 public:
  Menu() = default;
  explicit Menu(const MenuResource& resource);

  const std::string& Name() const { return name_; }
  const std::vector<MenuItem>& Popups() const { return popups_; }
  bool IsEmpty() const { return popups_.empty(); }
  // Sets every item with this command; false when the menu has none.
  bool Enable(int command, bool enabled);
  // The item with this command, or nullptr.
  const MenuItem* Find(int command) const;
  // The first popup of this text, at any depth, or nullptr: for items the
  // program adds to it while it runs.
  MenuItem* FindPopup(std::string_view text);

 private:
  std::string name_;
  std::vector<MenuItem> popups_;
};
