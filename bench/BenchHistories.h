#pragma once

#include "history/DrawHistory.h"

// The 364-draw history the program carries.
const DrawHistory& EmbeddedBenchHistory();

// A valid history of MaximumDrawCount (16438) draws, the same on every run.
const DrawHistory& LongBenchHistory();

// The first `length` draws of the long history, built once per length.
const DrawHistory& PrefixHistory(int length);
