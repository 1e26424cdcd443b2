#pragma once

#include <cstdint>

#include "analysis/WheelGuarantee.h"

// The fewest tickets of k numbers that any wheel of `numbers` chosen numbers
// keeping the guarantee can have: a proven lower bound, not the best wheel known.
std::int64_t WheelLowerBound(int numbers, int k, const WheelGuarantee& guarantee);

// The Schönheim bound of a covering of every t-set of v points by blocks of k:
// ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1)))).
std::int64_t SchoenheimBound(int v, int k, int t);
