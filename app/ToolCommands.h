#pragma once

#include "app/AppState.h"

class Application;
class Window;

// Opens the "Tools" dialog of command 2001..2004 over `parent`, when it
// applies in the current ViewState.
void OpenToolDialog(Application& app, Window& parent, const AppState& state, int command);
