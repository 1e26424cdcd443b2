#pragma once

#include "window/Geometry.h"

// The part of a view that a change of selection repaints.
inline constexpr Rect ChartArea{3, 3, 637, 394};
