#pragma once

#include <array>
#include <cstdint>

#include "history/DrawHistory.h"

// Entry g (0..98) counts skips of exactly g draws; entry 99 every skip of 99 or more.
using SkipCounts = std::array<std::int32_t, 100>;

// The span of most recent draws for WindowChoice 1..6 (6 = every draw).
int SkipSpan(const DrawHistory& history, int windowChoice);
SkipCounts CountSkips(const DrawHistory& history, int testedNumber, int span);
