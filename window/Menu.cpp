#include "window/Menu.h"

namespace {
std::vector<MenuItem> Build(std::span<const MenuItemResource> resources) {
  std::vector<MenuItem> items;
  items.reserve(resources.size());
  for (const MenuItemResource& resource : resources)
    items.push_back(MenuItem{std::string(resource.text), resource.command, true,
                             Build(resource.items), resource.mnemonic});
  return items;
}

bool EnableIn(std::vector<MenuItem>& items, int command, bool enabled) {
  bool found = false;
  for (MenuItem& item : items) {
    if (item.command == command) {
      item.enabled = enabled;
      found = true;
    }
    found = EnableIn(item.items, command, enabled) || found;
  }
  return found;
}

const MenuItem* FindIn(const std::vector<MenuItem>& items, int command) {
  for (const MenuItem& item : items) {
    if (item.command == command) return &item;
    if (const MenuItem* inner = FindIn(item.items, command)) return inner;
  }
  return nullptr;
}
MenuItem* FindPopupIn(std::vector<MenuItem>& items, std::string_view text) {
  for (MenuItem& item : items) {
    if (item.command != 0) continue;
    if (!item.items.empty() && item.text == text) return &item;
    if (MenuItem* inner = FindPopupIn(item.items, text)) return inner;
  }
  return nullptr;
}
}  // namespace

Menu::Menu(const MenuResource& resource) : name_(resource.name), popups_(Build(resource.popups)) {}

bool Menu::Enable(int command, bool enabled) {
  return command > 0 && EnableIn(popups_, command, enabled);
}

const MenuItem* Menu::Find(int command) const {
  return command > 0 ? FindIn(popups_, command) : nullptr;
}

MenuItem* Menu::FindPopup(std::string_view text) {
  return FindPopupIn(popups_, text);
}
