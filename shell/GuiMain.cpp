#include "shell/EntryPoints.h"

// Placeholder until the command is written.
int RunGui(int, char**, ViewInstaller) { return 1; }
