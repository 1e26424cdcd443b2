#include "window/DeferredIcon.h"

#include <QPainter>

QIcon DeferredIcon::Make(Maker make, QList<QSize> sizes) {
  return QIcon(new DeferredIcon(std::move(make), std::move(sizes)));
}

const QIcon& DeferredIcon::Icon() const {
  if (!icon_) icon_ = make_();
  return *icon_;
}

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                         QIcon::State state) {
  Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().actualSize(size, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Icon().pixmap(size, 1.0, mode, state);
}

// Asked for the device pixels of `size` at `scale`; the icon is asked for the
// logical size at that scale, which it answers the same way.
QPixmap DeferredIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                   qreal scale) {
  if (scale <= 0) return pixmap(size, mode, state);
  return Icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
  if (!sizes_.isEmpty() && mode == QIcon::Normal && state == QIcon::Off) return sizes_;
  return Icon().availableSizes(mode, state);
}

QString DeferredIcon::iconName() {
  return Icon().name();
}

// Before it is made the icon is taken to exist, so that a button keeps room
// for it as it would for the icon itself.
bool DeferredIcon::isNull() {
  return icon_ && icon_->isNull();
}

QString DeferredIcon::key() const {
  return QStringLiteral("DeferredIcon");
}

QIconEngine* DeferredIcon::clone() const {
  auto* copy = new DeferredIcon(make_, sizes_);
  copy->icon_ = icon_;
  return copy;
}
