#pragma once

#include <string_view>

#include "window/DialogTemplate.h"

// "ABOUT" and the sixteen help dialogs "DIALOG_1".."DIALOG_0"; nullptr for another name.
const DialogTemplate* FindDialogTemplate(std::string_view name);
