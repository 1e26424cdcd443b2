#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"

// Entry n (1..N) counts the draws holding n; entry 0 gathers empty positions.
using NumberCounts = NumberTally;

struct CountRange {
  int LargestCount = 1;  // never below 1
  int SmallestCount = 0;
};

// Counts over RecentDraws rows WindowStart[window]..200, window 1..5; of a
// history shorter than the window, over its drawings alone.
NumberCounts CountNumbers(const DrawHistory& history, int window);
// Over numbers 1..highest.
CountRange CountExtremes(const NumberCounts& counts, int highest = DefaultHighest);
// Counts over DrawArchive indexes 0..selectedDraw, both included; with the
// history's block tallies it counts at most one block, however long the archive.
NumberCounts CountArchiveSpan(const DrawHistory& history, int selectedDraw);
