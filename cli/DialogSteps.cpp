#include "cli/DialogSteps.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

namespace DialogSteps {

namespace {

QWidget* Named(QDialog& dialog, const std::string& name) {
  QWidget* widget = dialog.findChild<QWidget*>(QString::fromStdString(name));
  return widget != nullptr && widget->isVisibleTo(&dialog) ? widget : nullptr;
}

std::string NoWidget(const QDialog& dialog, const std::string& name, const char* what) {
  return "the dialog \"" + dialog.windowTitle().toStdString() + "\" has no " + what + " \"" + name +
         "\"";
}

std::string Disabled(const std::string& name) {
  return "\"" + name + "\" is greyed";
}

// A key goes where the focus is, as the window system would send it.
void Send(QDialog& dialog, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QPointer<QWidget> target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  // The press may have closed the dialog or moved the focus; the release goes
  // to the same widget, if it is still there.
  if (target.isNull()) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

std::optional<std::string> Set(QDialog& dialog, const std::string& name, const std::string& value) {
  QWidget* widget = Named(dialog, name);
  if (widget == nullptr) return NoWidget(dialog, name, "field or list");
  if (!widget->isEnabled()) return Disabled(name);
  const QString text = QString::fromStdString(value);
  if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    field->setFocus();
    field->setText(text);
    return std::nullopt;
  }
  if (auto* choice = qobject_cast<QComboBox*>(widget)) {
    const int index = choice->findText(text);
    if (index < 0) {
      QStringList items;
      for (int i = 0; i < choice->count(); ++i) items << "\"" + choice->itemText(i) + "\"";
      return "the list \"" + name + "\" has no item \"" + value + "\" (it has " +
             items.join(", ").toStdString() + ")";
    }
    choice->setFocus();
    choice->setCurrentIndex(index);
    return std::nullopt;
  }
  if (auto* number = qobject_cast<QSpinBox*>(widget)) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < number->minimum() || n > number->maximum())
      return "\"" + name + "\" takes a whole number " + std::to_string(number->minimum()) + ".." +
             std::to_string(number->maximum()) + ", not \"" + value + "\"";
    number->setFocus();
    number->setValue(n);
    return std::nullopt;
  }
  if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    if (value != "on" && value != "off")
      return "\"" + name + "\" is a box to tick: on or off, not \"" + value + "\"";
    box->setFocus();
    box->setChecked(value == "on");
    return std::nullopt;
  }
  if (auto* date = qobject_cast<QDateEdit*>(widget)) {
    const QDate chosen = QDate::fromString(text, Qt::ISODate);
    if (!chosen.isValid() || chosen < date->minimumDate() || chosen > date->maximumDate())
      return "\"" + name + "\" takes a date YYYY-MM-DD from " +
             date->minimumDate().toString(Qt::ISODate).toStdString() + " to " +
             date->maximumDate().toString(Qt::ISODate).toStdString() + ", not \"" + value + "\"";
    date->setFocus();
    date->setDate(chosen);
    return std::nullopt;
  }
  return NoWidget(dialog, name, "field or list");
}

std::optional<std::string> Press(QDialog& dialog, const std::string& name) {
  auto* button = qobject_cast<QAbstractButton*>(Named(dialog, name));
  if (button == nullptr) return NoWidget(dialog, name, "button");
  if (!button->isEnabled()) return Disabled(name);
  button->click();
  return std::nullopt;
}

std::optional<std::string> Key(QDialog& dialog, const std::string& key) {
  const QKeySequence sequence(QString::fromStdString(key), QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
    return "\"" + key + "\" is not a key (e.g. Tab, Shift+Tab, Down, Return, Escape)";
  const QKeyCombination combination = sequence[0];
  QString text;
  if (combination.keyboardModifiers() == Qt::NoModifier && combination.key() == Qt::Key_Space)
    text = " ";
  Send(dialog, combination.key(), combination.keyboardModifiers(), text);
  return std::nullopt;
}

std::optional<std::string> Type(QDialog& dialog, const std::string& text) {
  for (const QChar c : QString::fromStdString(text)) {
    const int key = c.isLetterOrNumber() ? c.toUpper().unicode() : c.unicode();
    Send(dialog, key, Qt::NoModifier, QString(c));
  }
  return std::nullopt;
}

}  // namespace DialogSteps
