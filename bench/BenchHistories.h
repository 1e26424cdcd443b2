#pragma once

#include <benchmark/benchmark.h>

#include "history/DrawHistory.h"

// The 364-draw history the program carries.
const DrawHistory& EmbeddedBenchHistory();

// A valid history of MaximumDrawCount (16438) draws, the same on every run.
const DrawHistory& LongBenchHistory();

// The first `length` draws of the long history, built once per length.
const DrawHistory& PrefixHistory(int length);

// The history a benchmark's first argument names: 0 the embedded one, 1 the long one.
const DrawHistory& BenchHistory(const benchmark::State& state);
