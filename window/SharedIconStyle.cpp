#include "window/SharedIconStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include "window/DeferredIcon.h"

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
  if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
  const Qt::LayoutDirection direction =
      widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
  const std::pair<int, int> key{static_cast<int>(icon), static_cast<int>(direction)};
  const auto found = icons_.find(key);
  if (found != icons_.end()) return found->second;
  const bool extension =
      icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
  if (!extension)
    return icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first->second;
  // Every menu bar asks for its extension button's icon as it is made, though
  // the button rarely shows; the style's icon is made when it is drawn.
  // Without a style option the style takes the direction from the application,
  // as it does when the icon is made later; the widget may be gone by then.
  const QPointer<const SharedIconStyle> style(this);
  const QIcon deferred = DeferredIcon::Make([style, icon] {
    return style ? style->QProxyStyle::standardIcon(icon, nullptr, nullptr) : QIcon();
  });
  return icons_.emplace(key, deferred).first->second;
}
