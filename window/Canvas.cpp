#include "window/Canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
qreal ScreenRatio() {
  if (qGuiApp == nullptr) return 1.0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QImage MakeImage() {
  const qreal ratio = ScreenRatio();
  QImage image(QSize(Canvas::Width, Canvas::Height) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(192, 192, 192));
  return image;
}
}  // namespace

Canvas::Canvas() : image_(MakeImage()) {}

Canvas::~Canvas() = default;

QPainter& Canvas::BeginPainter() {
  if (painterUsers_++ == 0) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  return *painter_;
}

void Canvas::EndPainter() {
  if (painterUsers_ > 0 && --painterUsers_ == 0) {
    painter_->end();
    painter_.reset();
  }
}

void Canvas::Changed(const Rect& rect) const {
  if (show_ && !rect.IsEmpty()) show_(rect);
}
