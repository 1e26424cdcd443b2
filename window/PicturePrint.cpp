/*
 * Prints header lines from the top of a page down and a picture in the room below them.
 * PrintOnPage adds up the header's height in device pixels and hands it to FitPicture, which
 * returns the picture's target rectangle.
 */
#include "window/PicturePrint.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {
constexpr qreal HeaderPoints = 12;
// Between the header and the picture, in lines of the header's font.
constexpr qreal HeaderGapLines = 0.75;
}  // namespace

QRectF FitPicture(const QRectF& page, const QSizeF& picture, qreal headerHeight) {
  const QRectF room(page.left(), page.top() + headerHeight, page.width(),
                    std::max<qreal>(0, page.height() - headerHeight));
  if (picture.isEmpty() || room.isEmpty()) return QRectF(room.topLeft(), QSizeF());
  // The smaller ratio fits both ways. A 600x800 page with a 50 high header leaves 600x750; a
  // 100x250 picture gets min(6, 3) = 3, so it is 300x750 and starts at 150 across.
  const qreal scale = std::min(room.width() / picture.width(), room.height() / picture.height());
  const QSizeF size = picture * scale;
  return QRectF(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                size.height());
}

bool PrintOnPage(QPagedPaintDevice& device, const QImage& picture,
                 const std::vector<std::string>& header) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  QFont font = QGuiApplication::font();
  font.setPointSizeF(HeaderPoints);
  painter.setFont(font);
  // Measured for the device: 12 points span more pixels on a dense printer than on a screen.
  const QFontMetricsF metrics(font, &device);
  const QRectF page(0, 0, device.width(), device.height());
  qreal y = 0;
  for (const std::string& line : header) {
    // drawText takes the baseline, so the ascent is added to the line's top.
    painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromStdString(line));
    y += metrics.lineSpacing();
  }
  if (!header.empty()) y += HeaderGapLines * metrics.lineSpacing();
  // Logical pixels: a picture drawn at a higher density prints at the same size.
  const QSizeF size = picture.deviceIndependentSize();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(FitPicture(page, size, y), picture);
  return painter.end();
}
