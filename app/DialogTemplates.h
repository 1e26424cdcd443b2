#pragma once

#include <string_view>

#include "window/DialogTemplate.h"

// The last paragraph of the help of every view that rates numbers (the Frequency Analyzer,
// the 'OVERDUE' chart, the Skipping Habit table and the Random Numbers view).
// An array, not a literal behind a view: an inline variable has one address in
// every file, where equal literals may or may not be merged.
inline constexpr char IndependenceText[] =
    "Every drawing is independent of the ones before it: a number that has stayed away is no "
    "more likely to come next, and one that came often is no more likely to come again. Tools > "
    "Randomness Test shows whether these counts differ from chance.";
inline constexpr std::string_view IndependenceParagraph = IndependenceText;

// "ABOUT" and the sixteen help dialogs "DIALOG_1".."DIALOG_0"; nullptr for another name.
const DialogTemplate* FindDialogTemplate(std::string_view name);
