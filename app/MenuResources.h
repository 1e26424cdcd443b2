#pragma once

#include <span>
#include <string_view>

#include "window/MenuResource.h"

// "menum", "menu0".."menu9", "menu_1".."menu_3", the right-click menu
// "popup_randomness"; nullptr for another name.
const MenuResource* FindMenuResource(std::string_view name);

// The "Number to Test" popups of the numbers 1..70 (commands 601..670), seven to a
// popup whose text lines them up; a game of 1..N shows those up to N.
std::span<const MenuItemResource> NumberRowsTo70();
