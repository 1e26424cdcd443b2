#pragma once

#include <string>

#include "window/DeviceContext.h"

class QImage;

// Lines leave out their end point, whichever way they run; a pen of width w
// covers w pixels across the line. A dotted pen alternates one pixel on, one off.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width,
              Color color);
// Outline with a solid pen, inside filled light grey; covers left..right-1, top..bottom-1.
void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, Color color);
// The four lines (left,top)-(right,top)-(right,bottom)-(left,bottom)-(left,top).
void DrawFrame(DeviceContext& dc, int left, int top, int right, int bottom, int width, Color color);
void DrawBitmap(DeviceContext& dc, int x, int y, const QImage& bitmap);

// The decimal digits of value, padded on the left with blanks to `width`.
std::string FormatNumber(long value, int width);
