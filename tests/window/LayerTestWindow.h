#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>

#include "tests/support/GuiTestSupport.h"
#include "tests/support/Pixels.h"
#include "tests/support/PrintTo.h"
#include "window/Palette.h"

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
