#include "shell/DeviceContext.h"

#include <algorithm>
#include <cstdlib>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include "shell/SystemFont.h"
#include "shell/Window.h"

namespace {
QColor ToQColor(Color color) {
  return QColor(color.r, color.g, color.b);
}

// Fills the part of `rect` inside `clip`. Pixel runs are filled rectangles, so
// that at any device pixel ratio they cover whole logical pixels.
void FillClipped(QPainter& painter, const Rect& clip, const Rect& rect, Color color) {
  const Rect area = rect.Intersected(clip);
  if (area.IsEmpty()) return;
  painter.fillRect(QRect(area.left, area.top, area.Width(), area.Height()), ToQColor(color));
}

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

DeviceContext::DeviceContext(Window& window, Rect clip)
    : window_(window),
      clip_(clip.Intersected(Window::ClientRect)),
      painter_(&window.BeginPainter()) {}

DeviceContext::~DeviceContext() {
  window_.EndPainter();
  // A direct redraw reaches the screen as a paint does.
  window_.UpdateScreen(clip_);
}

Pen DeviceContext::SelectPen(const Pen& pen) {
  Pen previous = pen_;
  pen_ = pen;
  return previous;
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = Point{x, y};
}

void DeviceContext::LineTo(int x, int y) {
  const Point from = position_;
  const Point to{x, y};
  position_ = to;
  if (from == to || clip_.IsEmpty()) return;
  const Color color = pen_.color;
  // Windows draws a styled pen wider than one pixel solid.
  if (pen_.style == PenStyle::Dotted && pen_.width <= 1) {
    int index = 0;
    Rasterize(from, to, [&](int first, int last, int across, bool xMajor) {
      const bool forward = xMajor ? to.x > from.x : to.y > from.y;
      for (int i = 0; i <= last - first; ++i, ++index) {
        if (index % 2 != 0) continue;
        const int along = forward ? first + i : last - i;
        const Rect pixel = xMajor ? Rect{along, across, along + 1, across + 1}
                                  : Rect{across, along, across + 1, along + 1};
        FillClipped(*painter_, clip_, pixel, color);
      }
    });
    return;
  }
  // A pen of width w covers -(w/2) .. w-1-(w/2) across the line.
  const int width = std::max(1, pen_.width);
  const int low = -(width / 2);
  Rasterize(from, to, [&](int first, int last, int across, bool xMajor) {
    const Rect run = xMajor ? Rect{first, across + low, last + 1, across + low + width}
                            : Rect{across + low, first, across + low + width, last + 1};
    FillClipped(*painter_, clip_, run, color);
  });
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count) {
  const std::size_t length =
      count < 0 ? text.size() : std::min(text.size(), static_cast<std::size_t>(count));
  const std::string drawn(text.substr(0, length));
  window_.RecordText(TextRecord{x, y, drawn, textColor_});
  if (drawn.empty() || clip_.IsEmpty()) return;
  const QString string = QString::fromUtf8(drawn.data(), static_cast<qsizetype>(drawn.size()));
  const int advance = SystemFont::TextWidth(string);
  const Rect cell{x, y, x + advance, y + SystemFont::Height()};
  FillClipped(*painter_, clip_, cell, background_);
  // The glyphs stay inside their cell, so that a text written over this one covers it wholly.
  const Rect visible = cell.Intersected(clip_);
  if (visible.IsEmpty()) return;
  painter_->setClipRect(QRect(visible.left, visible.top, visible.Width(), visible.Height()));
  painter_->setFont(SystemFont::Font());
  painter_->setPen(ToQColor(textColor_));
  if (painter_->device()->devicePixelRatio() == 1) {
    painter_->drawText(QPoint(x, y + SystemFont::Ascent()), string);
  } else {
    // Finer pixels: each glyph goes where the one-to-one layout puts it, so the
    // text keeps its logical advance and stays inside its cell.
    QTextLayout layout(string, SystemFont::Font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin(x, y + SystemFont::Ascent() - line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) painter_->drawGlyphRun(origin, run);
  }
  painter_->setClipping(false);
}

int DeviceContext::TextWidth(std::string_view text) const {
  return SystemFont::TextWidth(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void DeviceContext::FillRect(const Rect& rect, Color color) {
  FillClipped(*painter_, clip_, rect, color);
}

void DeviceContext::DrawImage(int x, int y, const QImage& image) {
  if (clip_.IsEmpty() || image.isNull()) return;
  painter_->setClipRect(QRect(clip_.left, clip_.top, clip_.Width(), clip_.Height()));
  painter_->drawImage(QPoint(x, y), image);
  painter_->setClipping(false);
}
