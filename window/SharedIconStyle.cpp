/*
 * Puts a proxy over the application's style that keeps standard icons by icon and layout
 * direction. Install needs a running QApplication and otherwise does nothing.
 */
#include "window/SharedIconStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

void SharedIconStyle::Install() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  QStyle* current = QApplication::style();
  if (dynamic_cast<SharedIconStyle*>(current) != nullptr) return;
  // A fresh copy of the same style, which the proxy owns.
  QStyle* base = QStyleFactory::create(current->name());
  if (base == nullptr) return;
  // QApplication owns the style it is given and may delete the one it replaces, so the proxy gets
  // a base of its own instead of `current`.
  QApplication::setStyle(new SharedIconStyle(base));
}

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                    const QWidget* widget) const {
  // An option can affect the icon but is not in the key, so these requests bypass the map.
  if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
  const Qt::LayoutDirection direction =
      widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
  const std::pair<int, int> key{static_cast<int>(icon), static_cast<int>(direction)};
  const auto found = icons_.find(key);
  if (found != icons_.end()) return found->second;
  return icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first->second;
}
