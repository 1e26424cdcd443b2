#pragma once

#include <functional>
#include <optional>

#include <QIcon>
#include <QIconEngine>

// An icon made only when it is first drawn or measured: decoding an icon's
// files loads every image format plugin to recognise them, which costs a start
// more than anything it shows first.
class DeferredIcon : public QIconEngine {
 public:
  using Maker = std::function<QIcon()>;

  // `sizes`, when given, are the icon's sizes in its normal state, answered
  // without making it.
  static QIcon Make(Maker make, QList<QSize> sizes = {});

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString iconName() override;
  bool isNull() override;
  QString key() const override;
  QIconEngine* clone() const override;

 private:
  DeferredIcon(Maker make, QList<QSize> sizes) : make_(std::move(make)), sizes_(std::move(sizes)) {}

  const QIcon& Icon() const;

  Maker make_;
  QList<QSize> sizes_;
  mutable std::optional<QIcon> icon_;
};
