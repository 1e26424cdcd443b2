#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>

#include "shell/Palette.h"
#include "tests/support/GuiTestSupport.h"

// A window whose paint is whatever the test gives it, and which notes each paint's clip.
class PaintWindow : public Window {
 public:
  explicit PaintWindow(Application& app, Window* parent = nullptr, std::string title = "Test")
      : Window(app, parent, std::move(title)) {}

  void Paint(DeviceContext& dc) override {
    clips.push_back(dc.Clip());
    if (onPaint) onPaint(dc);
  }

  std::function<void(DeviceContext&)> onPaint;
  std::vector<Rect> clips;
};

inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

inline Color ColorOf(QRgb rgb) {
  return Color{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
               static_cast<std::uint8_t>(qBlue(rgb))};
}

// The logical pixel (x, y) of a window's backing image.
inline Color PixelOf(const Window& window, int x, int y) {
  const QImage& image = window.Backing();
  const qreal ratio = image.devicePixelRatio();
  return ColorOf(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
}

// A headless application with one blank test window open and painted.
class LayerTest : public ::testing::Test {
 protected:
  LayerTest()
      : window(static_cast<PaintWindow&>(
            env.app.Open(std::make_unique<PaintWindow>(env.app, nullptr, "Layer")))) {
    env.app.ProcessPaints();
  }

  // Draws on the window's own context, outside any paint.
  void Draw(const std::function<void(DeviceContext&)>& draw) {
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    draw(*dc);
  }

  void Clear(Color color) {
    Draw([&](DeviceContext& dc) { dc.FillRect(Window::ClientRect, color); });
  }

  Color At(int x, int y) const { return PixelOf(window, x, y); }

  // The pixels of `color` inside `area`, row by row.
  std::vector<Point> PixelsOf(Color color, Rect area = Window::ClientRect) const {
    std::vector<Point> found;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (At(x, y) == color) found.push_back(Point{x, y});
    return found;
  }

  GuiTestEnvironment env{GuiTestEnvironment::Start::Empty};
  PaintWindow& window;
};

// Every pixel of the rectangles, row by row, as PixelsOf lists them.
inline std::vector<Point> PointsIn(const std::vector<Rect>& rects) {
  std::vector<Point> points;
  for (const Rect& rect : rects)
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) points.push_back(Point{x, y});
  std::sort(points.begin(), points.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}
