#pragma once

#include <ostream>

#include "window/Geometry.h"

// Readable failure messages for the geometry types, found by GoogleTest through ADL.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
