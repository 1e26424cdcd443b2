#pragma once

#include "app/AppState.h"
#include "app/TableOutput.h"

class Application;
class Window;

// Files, questions and printers asked for over `parent`, through the application,
// so that a run without a screen answers them as it answers every other.
DialogPrompts PromptsOver(Application& app, Window& parent);

// Opens the "Tools" dialog of command 2001..2006 over `parent`, when it
// applies in the current ViewState.
void OpenToolDialog(Application& app, Window& parent, const AppState& state, int command);
