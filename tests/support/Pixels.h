#pragma once

#include <cstdint>

#include <QImage>
#include <QRgb>

#include "window/Geometry.h"
#include "window/Window.h"

inline Color ColorOf(QRgb rgb) {
  return Color{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb))};
}

// The logical pixel (x, y) of an image that may be drawn at a higher density.
inline Color PixelAt(const QImage& image, int x, int y) {
  const qreal ratio = image.devicePixelRatio();
  return ColorOf(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
}

// The logical pixel (x, y) of a window's backing image.
inline Color PixelOf(const Window& window, int x, int y) {
  return PixelAt(window.Backing(), x, y);
}

// How many pixels of `area` in the window's backing image have the colour.
inline int CountPixels(const Window& window, const Rect& area, Color color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (PixelOf(window, x, y) == color) ++count;
  return count;
}
