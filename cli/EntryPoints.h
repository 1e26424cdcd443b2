#pragma once

#include <span>

#include "app/ViewEntry.h"

// The command-line commands; each makes its own Qt application object.
int RunRender(int argc, char** argv, std::span<const ViewEntry> views);
int RunReport(int argc, char** argv);
int RunImport(int argc, char** argv);
int RunExport(int argc, char** argv);
int RunGames(int argc, char** argv);
int RunTickets(int argc, char** argv);
