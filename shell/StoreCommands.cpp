#include "shell/EntryPoints.h"

// Placeholder until the command is written.
int RunImport(int, char**) { return 1; }
int RunExport(int, char**) { return 1; }
