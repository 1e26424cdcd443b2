#pragma once

#include <benchmark/benchmark.h>

#include "history/DrawHistory.h"

// The 364-draw history the program carries.
const DrawHistory& EmbeddedBenchHistory();

// A valid history of MaximumDrawCount (16438) draws, the same on every run.
const DrawHistory& LongBenchHistory();

// The first `length` draws of the long history, built once per length.
const DrawHistory& PrefixHistory(int length);

// Ten years of a five-of-45 game drawn twice daily (7,300 drawings), and 5,000
// drawings of a six-of-49 game drawn twice weekly: the other games' sizes.
const DrawHistory& TwiceDailyBenchHistory();
const DrawHistory& SixOf49BenchHistory();

// The history a benchmark's first argument names: 0 the embedded one, 1 the
// long one, 2 the twice-daily game's, 3 the six-of-49 game's.
const DrawHistory& BenchHistory(const benchmark::State& state);
