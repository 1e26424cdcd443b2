#pragma once

// The process-wide QApplication of the benchmarks (offscreen unless a platform
// is asked for). Never destroyed: torn down with the static objects it would
// outlive Qt's font cache and crash on the way out.
void EnsureQtApplication();

#include <string>

// A path in a folder of this run's own, which goes when the run ends.
std::string BenchTempPath(const std::string& name);
