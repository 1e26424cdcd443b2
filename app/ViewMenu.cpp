#include "app/ViewMenu.h"

#include <cctype>

#include "app/Commands.h"
#include "app/MenuResources.h"
#include "history/DrawCalendar.h"

namespace {

// A row's popup text up to its count-th number: its blanks line the numbers up.
std::string_view TitleUpTo(std::string_view title, int count) {
  std::size_t end = 0;
  for (int seen = 0; seen < count && end < title.size();) {
    while (end < title.size() && std::isdigit(static_cast<unsigned char>(title[end])) == 0) ++end;
    while (end < title.size() && std::isdigit(static_cast<unsigned char>(title[end])) != 0) ++end;
    ++seen;
  }
  return title.substr(0, end);
}

MenuItem ItemOf(const MenuItemResource& resource) {
  MenuItem item;
  item.text = std::string(resource.text);
  item.command = resource.command;
  return item;
}

bool IsWholeLittleLotto(const DrawHistory& history) {
  return IsLittleLotto(GameOf(history)) && history.Origin == 0;
}

}  // namespace

std::vector<MenuItem> NumberPopups(int highest) {
  std::vector<MenuItem> popups;
  for (const MenuItemResource& row : NumberRowsTo70()) {
    int count = 0;
    MenuItem popup;
    for (const MenuItemResource& number : row.items) {
      if (number.command - Command::FirstNumberItem + 1 > highest) break;
      popup.items.push_back(ItemOf(number));
      ++count;
    }
    if (count == 0) break;
    popup.text = std::string(TitleUpTo(row.text, count));
    popups.push_back(std::move(popup));
  }
  return popups;
}

std::string SinceText(const DrawHistory& history) {
  const DrawDate date = DateOfArchiveDraw(history, 0);
  return "Since " + std::string(MonthName(date.month)) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

Menu ViewMenu(std::string_view resourceName, const DrawHistory& history) {
  const MenuResource* resource = FindMenuResource(resourceName);
  Menu menu = resource != nullptr ? Menu(*resource) : Menu();
  if (IsWholeLittleLotto(history)) return menu;
  if (MenuItem* numbers = menu.FindPopup("Number to Test"))
    numbers->items = NumberPopups(GameOf(history).of);
  if (MenuItem* windows = menu.FindPopup("Draws to Test"))
    for (MenuItem& item : windows->items)
      if (item.command == Command::WholeHistoryWindow) item.text = SinceText(history);
  return menu;
}
