/*
 * Plain value types for points, rectangles and colours, usable in constant expressions and
 * compared member by member.
 */
#pragma once

#include <algorithm>
#include <cstdint>

struct Point {
  int x = 0;
  int y = 0;
  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Covers left..right-1 and top..bottom-1.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr Rect() = default;
  constexpr Rect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // An empty side adds nothing, so a default Rect can start a running union. Without the two tests
  // its zero corner would be drawn in: Rect{} with {5,3,9,4} gives {5,3,9,4}, not {0,0,9,4}.
  constexpr Rect United(const Rect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  constexpr Rect Intersected(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
           std::min(bottom, o.bottom)};
    // Every empty overlap becomes the all-zero Rect, so such results compare equal: {0,0,4,4} with
    // {6,0,8,4} first gives left 6 and right 4, then Rect{}.
    return r.IsEmpty() ? Rect{} : r;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  constexpr Color() = default;
  constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
};
