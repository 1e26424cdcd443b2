#pragma once

#include <span>

#include "app/ViewEntry.h"

// The program with its windows, on the user's history or the one --history names.
int RunGui(int argc, char** argv, std::span<const ViewEntry> views);
