#include "shell/EntryPoints.h"

// Placeholder until the command is written.
int RunRender(int, char**, ViewInstaller) { return 1; }
