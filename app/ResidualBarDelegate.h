#pragma once

#include <QStyledItemDelegate>

// Draws a cell's residual (TableItems::BarRole) as a bar from the middle of
// the cell: to the right above what a fair draw gives, to the left below it.
// Three standard deviations reach the cell's edge.
class ResidualBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
