#pragma once

#include <QHeaderView>
#include <QList>
#include <QStandardItem>
#include <QString>
#include <QTableView>
#include <QVariant>

// Cells of the "Tools" dialogs' tables: the text shown, and the value a
// column sorts by (QSortFilterProxyModel with the sort role SortRole).
namespace TableItems {

inline constexpr int SortRole = Qt::UserRole;
inline constexpr int BarRole = Qt::UserRole + 1;

inline QStandardItem* Text(const QString& text, const QVariant& sortKey = {}) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setData(sortKey.isValid() ? sortKey : QVariant(text), SortRole);
  return item;
}

// A figure, right-aligned so that its digits line up.
inline QStandardItem* Number(const QString& text, const QVariant& value) {
  QStandardItem* item = Text(text, value);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// Rows one line of the table's font high, without row numbers; Tab leaves
// the table rather than walking its cells.
inline void SetUp(QTableView& table, const QString& accessibleName) {
  table.verticalHeader()->hide();
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().lineSpacing() + 6);
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setTabKeyNavigation(false);
  table.setAccessibleName(accessibleName);
}

}  // namespace TableItems
