#pragma once

#include <string>

// The title of a window of the past `windowSize` draws in a history of
// `drawCount`: "Past 200 Draws", or "Past 37 Draws (all there are)" while the
// history holds fewer drawings than the window.
std::string PastDrawsTitle(int windowSize, int drawCount);
