#pragma once

#include <string_view>

#include "window/MenuResource.h"

// "menum", "menu0".."menu9", "menu_1".."menu_3", the right-click menu
// "popup_randomness"; nullptr for another name.
const MenuResource* FindMenuResource(std::string_view name);
