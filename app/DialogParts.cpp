#include "app/DialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

#include "app/TableItems.h"

namespace DialogParts {

void GrowToFit(QDialog& dialog) {
  dialog.layout()->activate();
  const QSize wanted = dialog.sizeHint();
  dialog.resize(std::max(dialog.width(), wanted.width()),
                std::max(dialog.height(), wanted.height()));
}

QLabel* Words(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QTableView* SetsTable(QWidget* parent, const char* name, QStandardItemModel* model, int k,
                      const QString& what) {
  auto* table = new QTableView(parent);
  table->setObjectName(name);
  table->setModel(model);
  TableItems::SetUp(*table, what);
  QStringList headers;
  for (int place = 1; place <= k; ++place) headers << QString("#%1").arg(place);
  model->setHorizontalHeaderLabels(headers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * 6);
  return table;
}

void FillSets(QStandardItemModel& model, const std::vector<Draw>& sets) {
  model.removeRows(0, model.rowCount());
  for (const Draw& set : sets) {
    QList<QStandardItem*> row;
    for (int n : set.Numbers()) {
      QStandardItem* item = TableItems::Number(QString::number(n), n);
      item->setTextAlignment(Qt::AlignCenter);
      row << item;
    }
    model.appendRow(row);
  }
}

QDialogButtonBox* CloseAndToMyTickets(QDialog& dialog, QPushButton* toMyTickets) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  buttons->button(QDialogButtonBox::Close)->setObjectName("close");
  toMyTickets->setObjectName("toMyTickets");
  toMyTickets->setEnabled(false);
  buttons->addButton(toMyTickets, QDialogButtonBox::ActionRole);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace DialogParts
