#include "window/DeviceContext.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QString>

#include "window/Canvas.h"
#include "window/SystemFont.h"

namespace {
QColor ToQColor(Color color) {
  return QColor(color.r, color.g, color.b);
}

// The stored value of an opaque colour in the backing image's format.
std::uint32_t ToPixel(Color color) {
  return 0xFF000000u | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) |
         std::uint32_t{color.b};
}

// Every primitive is made of opaque, pixel-aligned rectangles and glyphs stamped
// in one colour, which a painter puts on an image at a whole device pixel ratio
// as plain stores of the colour's value. Writing them straight into the image
// gives the same pixels without a painter's cost per call. Other ratios and
// formats go through the painter.
int DirectRatio(const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  const int whole = qRound(ratio);
  if (whole < 1 || ratio != whole) return 0;
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return 0;
  if (image.width() < Canvas::Width * whole || image.height() < Canvas::Height * whole) return 0;
  return whole;
}

// The 32-bit pixels of an image, taken for one primitive at a time: bits()
// copies an image that someone else shares, so a kept pointer could go stale.
class Surface {
 public:
  explicit Surface(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
  // Fills the device pixels of client pixels `area` at `ratio`.
  void Fill(const Rect& area, int ratio, std::uint32_t pixel) const {
    Fill(area.left * ratio, area.top * ratio, area.right * ratio, area.bottom * ratio, pixel);
  }
  // Sets the device pixels of client pixel (x, y).
  void Dot(int x, int y, int ratio, std::uint32_t pixel) const {
    if (ratio == 1)
      reinterpret_cast<std::uint32_t*>(bits_ + y * stride_)[x] = pixel;
    else
      Fill(x * ratio, y * ratio, (x + 1) * ratio, (y + 1) * ratio, pixel);
  }
  // Fills device pixels [left, right) x [top, bottom).
  void Fill(int left, int top, int right, int bottom, std::uint32_t pixel) const {
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* const row = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_);
      std::fill(row + left, row + right, pixel);
    }
  }

 private:
  uchar* bits_;
  qsizetype stride_;
};

// The pixels of a line from `from` to `to`, end point left out, as runs along
// its major axis: each call covers from..to inclusive on that axis at `across`
// on the other.
template <typename EmitRun>
void Rasterize(Point from, Point to, EmitRun emitRun) {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1;
  const int sy = to.y > from.y ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int steps = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  if (steps > 0 && minor == 0) {
    // A level or upright line is a single run.
    const int start = xMajor ? from.x : from.y;
    const int end = start + (steps - 1) * (xMajor ? sx : sy);
    emitRun(std::min(start, end), std::max(start, end), xMajor ? from.y : from.x, xMajor);
    return;
  }
  int error = steps / 2;
  int x = from.x;
  int y = from.y;
  int runStart = xMajor ? x : y;
  for (int i = 0; i < steps; ++i) {
    const int along = xMajor ? x : y;
    // Bresenham: step the major axis every time, the minor one when the error overflows.
    error -= minor;
    const bool stepMinor = error < 0;
    if (stepMinor) error += steps;
    const bool last = i + 1 == steps;
    if (stepMinor || last) {
      emitRun(std::min(runStart, along), std::max(runStart, along), xMajor ? y : x, xMajor);
      runStart = along + (xMajor ? sx : sy);
    }
    if (xMajor) {
      x += sx;
      if (stepMinor) y += sy;
    } else {
      y += sy;
      if (stepMinor) x += sx;
    }
  }
}
}  // namespace

DeviceContext::DeviceContext(Canvas& canvas, Rect clip)
    : canvas_(canvas),
      clip_(clip.Intersected(Canvas::Area)),
      image_(canvas.Image()),
      ratio_(DirectRatio(image_)) {}

DeviceContext::~DeviceContext() {
  if (painter_ != nullptr) canvas_.EndPainter();
  // A direct redraw reaches the screen as a paint does.
  canvas_.Changed(clip_);
}

QPainter& DeviceContext::Painter() {
  if (painter_ == nullptr) painter_ = &canvas_.BeginPainter();
  return *painter_;
}

// Pixel runs are filled rectangles, so that at any device pixel ratio they
// cover whole logical pixels.
Rect DeviceContext::Fill(const Rect& rect, Color color) {
  const Rect area = rect.Intersected(clip_);
  if (area.IsEmpty()) return area;
  if (ratio_ == 0)
    Painter().fillRect(QRect(area.left, area.top, area.Width(), area.Height()), ToQColor(color));
  else
    Surface(image_).Fill(area, ratio_, ToPixel(color));
  return area;
}

Pen DeviceContext::SelectPen(const Pen& pen) {
  Pen previous = pen_;
  pen_ = pen;
  return previous;
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = Point{x, y};
}

void DeviceContext::DrawDots(Point from, Point to, Color color) {
  const auto eachDot = [&](auto plot) {
    int index = 0;
    Rasterize(from, to, [&](int first, int last, int across, bool xMajor) {
      const bool forward = xMajor ? to.x > from.x : to.y > from.y;
      for (int i = 0; i <= last - first; ++i, ++index) {
        if (index % 2 != 0) continue;
        const int along = forward ? first + i : last - i;
        const Point dot = xMajor ? Point{along, across} : Point{across, along};
        if (clip_.Contains(dot)) plot(dot);
      }
    });
  };
  if (ratio_ == 0) {
    QPainter& painter = Painter();
    const QColor qcolor = ToQColor(color);
    eachDot([&](Point dot) { painter.fillRect(QRect(dot.x, dot.y, 1, 1), qcolor); });
    return;
  }
  const Surface surface(image_);
  const std::uint32_t pixel = ToPixel(color);
  eachDot([&](Point dot) { surface.Dot(dot.x, dot.y, ratio_, pixel); });
}

void DeviceContext::LineTo(int x, int y) {
  const Point from = position_;
  const Point to{x, y};
  position_ = to;
  if (from == to || clip_.IsEmpty()) return;
  const Color color = pen_.color;
  // Windows draws a styled pen wider than one pixel solid.
  if (pen_.style == PenStyle::Dotted && pen_.width <= 1) {
    DrawDots(from, to, color);
    return;
  }
  // A pen of width w covers -(w/2) .. w-1-(w/2) across the line.
  const int width = std::max(1, pen_.width);
  const int low = -(width / 2);
  const auto runOf = [&](int first, int last, int across, bool xMajor) {
    return xMajor ? Rect{first, across + low, last + 1, across + low + width}
                  : Rect{across + low, first, across + low + width, last + 1};
  };
  if (ratio_ == 0) {
    Rasterize(from, to, [&](int first, int last, int across, bool xMajor) {
      Fill(runOf(first, last, across, xMajor), color);
    });
    return;
  }
  const Surface surface(image_);
  const std::uint32_t pixel = ToPixel(color);
  Rasterize(from, to, [&](int first, int last, int across, bool xMajor) {
    const Rect area = runOf(first, last, across, xMajor).Intersected(clip_);
    if (!area.IsEmpty()) surface.Fill(area, ratio_, pixel);
  });
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count) {
  const std::size_t length =
      count < 0 ? text.size() : std::min(text.size(), static_cast<std::size_t>(count));
  const std::string_view drawn = text.substr(0, length);
  if (drawn.empty() || clip_.IsEmpty()) return;
  const TextArea area = DrawOpaqueText(x, y, drawn);
  if (area.cell.IsEmpty()) return;
  canvas_.RecordText(TextRecord{x, y, std::string(drawn), textColor_}, area.cell, area.shown);
}

DeviceContext::TextArea DeviceContext::DrawOpaqueText(int x, int y, std::string_view text) {
  if (ratio_ != 0) {
    const SystemFont::TextGlyphs& glyphs = SystemFont::Glyphs(text, ratio_);
    if (glyphs.solid) {
      const Rect visible =
          Rect{x, y, x + glyphs.width, y + SystemFont::Height()}.Intersected(clip_);
      if (visible.IsEmpty()) return {};
      const int r = ratio_;
      const Surface surface(image_);
      surface.Fill(visible, r, ToPixel(background_));
      // The glyphs stay inside their cell, so that a text written over this one covers it wholly.
      const std::uint32_t pixel = ToPixel(textColor_);
      for (const SystemFont::InkRun& run : glyphs.ink) {
        const int row = y * r + run.row;
        if (row < visible.top * r || row >= visible.bottom * r) continue;
        const int first = std::max(x * r + run.first, visible.left * r);
        const int end = std::min(x * r + run.end, visible.right * r);
        if (first < end) surface.Fill(first, row, end, row + 1, pixel);
      }
      // The text shows as long as any of its ink does; blanks show as their cell.
      const Rect& ink = glyphs.inkBounds;
      if (ink.IsEmpty()) return {visible, visible};
      const Rect inkArea{x + ink.left / r, y + ink.top / r, x + (ink.right + r - 1) / r,
                         y + (ink.bottom + r - 1) / r};
      return {visible, inkArea.Intersected(clip_)};
    }
  }
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const int advance = SystemFont::TextWidth(text);
  const Rect cell{x, y, x + advance, y + SystemFont::Height()};
  Fill(cell, background_);
  const Rect visible = cell.Intersected(clip_);
  if (visible.IsEmpty()) return {};
  QPainter& painter = Painter();
  painter.setClipRect(QRect(visible.left, visible.top, visible.Width(), visible.Height()));
  painter.setPen(ToQColor(textColor_));
  SystemFont::DrawText(painter, x, y, string);
  painter.setClipping(false);
  return {visible, visible};
}

int DeviceContext::TextWidth(std::string_view text) const {
  return SystemFont::TextWidth(text);
}

void DeviceContext::FillRect(const Rect& rect, Color color) {
  canvas_.Cover(Fill(rect, color));
}

void DeviceContext::FillFramedRect(const Rect& outer, const Rect& hole, Color frame, Color inside) {
  Fill(hole, inside);
  Fill(Rect{outer.left, outer.top, outer.right, hole.top}, frame);
  Fill(Rect{outer.left, hole.bottom, outer.right, outer.bottom}, frame);
  Fill(Rect{outer.left, hole.top, hole.left, hole.bottom}, frame);
  Fill(Rect{hole.right, hole.top, outer.right, hole.bottom}, frame);
  canvas_.Cover(outer.Intersected(clip_));
}

void DeviceContext::DrawImage(int x, int y, const QImage& image) {
  if (clip_.IsEmpty() || image.isNull()) return;
  QPainter& painter = Painter();
  painter.setClipRect(QRect(clip_.left, clip_.top, clip_.Width(), clip_.Height()));
  painter.drawImage(QPoint(x, y), image);
  painter.setClipping(false);
  const QSize size = image.deviceIndependentSize().toSize();
  canvas_.Cover(Rect{x, y, x + size.width(), y + size.height()}.Intersected(clip_));
}
