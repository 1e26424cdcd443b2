#include "shell/EntryPoints.h"

// Placeholder until the command is written.
int RunReport(int, char**) { return 1; }
