#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"
#include "window/Menu.h"

// A view's menu for the history it shows: its menu resource, with the "Number to
// Test" popup offering the numbers 1..N of the history's game and the "Since ..."
// item naming the history's first drawing. Little Lotto's full history keeps the
// resource as it is.
Menu ViewMenu(std::string_view resourceName, const DrawHistory& history);

// The "Number to Test" popups of the numbers 1..highest, in rows of seven.
std::vector<MenuItem> NumberPopups(int highest);

// "Since October 28, 1994": the date of the history's first drawing.
std::string SinceText(const DrawHistory& history);
