#include "window/Primitives.h"

#include <algorithm>
#include <utility>

#include "window/Palette.h"

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Color color) {
  const Pen previous = dc.SelectPen(Pen{style, width, color});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectPen(previous);
}

void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Color color) {
  // As GDI does, a rectangle given corner to corner in another order is the same rectangle.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right <= left || bottom <= top) return;
  // The outline runs along the outermost rows and columns, centred on them as a
  // line is, so it covers the whole box and reaches `low` pixels beyond it; the
  // light grey shows only through the hole it leaves.
  const int w = std::max(1, width);
  const int low = -(w / 2);
  const Rect outer{left + low, top + low, right - 1 + low + w, bottom - 1 + low + w};
  const Rect hole{left + low + w, top + low + w, right - 1 + low, bottom - 1 + low};
  if (hole.IsEmpty()) {
    dc.FillRect(outer, color);
    return;
  }
  dc.FillFramedRect(outer, hole, color, Palette::LightGrey);
}

void DrawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width,
               Color color) {
  const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, width, color});
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  dc.LineTo(left, top);
  dc.SelectPen(previous);
}

void DrawBitmap(DeviceContext& dc, int x, int y, const QImage& bitmap) {
  dc.DrawImage(x, y, bitmap);
}

std::string FormatNumber(long value, int width) {
  std::string digits = std::to_string(value);
  if (width > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}
