#include "cli/DialogWidgetsJson.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

QJsonObject TableJson(const QAbstractItemView& view) {
  QJsonArray columns;
  QJsonArray rows;
  if (const QAbstractItemModel* model = view.model()) {
    for (int c = 0; c < model->columnCount(); ++c)
      columns.append(model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r) {
      QJsonArray row;
      for (int c = 0; c < model->columnCount(); ++c)
        row.append(model->index(r, c).data().toString());
      rows.append(row);
    }
  }
  return {{"kind", "table"}, {"columns", columns}, {"rows", rows}};
}

QJsonObject WidgetJson(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return {{"kind", "label"}, {"text", label->text()}};
  if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
    QJsonObject json{{"kind", "field"}, {"text", field->text()}};
    const QVariant status = field->property("status");
    if (status.isValid()) json["status"] = status.toString();
    return json;
  }
  if (const auto* choice = qobject_cast<const QComboBox*>(&widget)) {
    QJsonArray items;
    for (int i = 0; i < choice->count(); ++i) items.append(choice->itemText(i));
    return {{"kind", "choice"}, {"value", choice->currentText()}, {"items", items}};
  }
  if (const auto* number = qobject_cast<const QSpinBox*>(&widget))
    return {{"kind", "number"}, {"value", number->value()}};
  if (const auto* date = qobject_cast<const QDateEdit*>(&widget))
    return {{"kind", "date"}, {"value", date->date().toString(Qt::ISODate)}};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    QJsonObject json{{"kind", "button"}, {"text", button->text()}};
    if (button->isCheckable()) json["checked"] = button->isChecked();
    return json;
  }
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) return TableJson(*view);
  return {{"kind", "picture"}};
}

}  // namespace

QJsonArray DialogWidgetsJson(const QDialog& dialog) {
  QJsonArray widgets;
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || !widget->isVisibleTo(&dialog)) continue;
    QJsonObject json = WidgetJson(*widget);
    json["name"] = name;
    json["enabled"] = widget->isEnabled();
    if (!widget->accessibleDescription().isEmpty())
      json["description"] = widget->accessibleDescription();
    widgets.append(json);
  }
  return widgets;
}
