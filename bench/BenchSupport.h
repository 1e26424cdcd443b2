#pragma once

// The process-wide QApplication of the benchmarks (offscreen unless a platform
// is asked for). Never destroyed: torn down with the static objects it would
// outlive Qt's font cache and crash on the way out.
void EnsureQtApplication();
