#pragma once

#include <span>

#include "app/ViewEntry.h"

// Every view of the program, by ViewState 1..13.
std::span<const ViewEntry> InstalledViews();
