#include "app/ResidualBarDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

#include "app/TableItems.h"

namespace {
constexpr double FullScale = 3.0;
}  // namespace

void ResidualBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const double residual = index.data(TableItems::BarRole).toDouble();
  const QRect area = option.rect.adjusted(4, 3, -4, -3);
  const int middle = area.center().x();
  const double share = std::clamp(residual / FullScale, -1.0, 1.0);
  const int length = static_cast<int>(share * (area.width() / 2));
  const QRect bar = length >= 0 ? QRect(middle, area.top(), length, area.height())
                                : QRect(middle + length, area.top(), -length, area.height());
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(
      bar, residual >= 0 ? palette.color(QPalette::Highlight) : palette.color(QPalette::Dark));
  painter->setPen(palette.color(QPalette::Text));
  painter->drawLine(middle, area.top(), middle, area.bottom());
  painter->restore();
}

QSize ResidualBarDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setWidth(std::max(size.width(), option.fontMetrics.averageCharWidth() * 24));
  return size;
}
