#include "app/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void FirstPaintQuit::WatchIfAsked(QWidget& widget) {
  if (!qEnvironmentVariableIsSet(Variable)) return;
  widget.installEventFilter(new FirstPaintQuit(&widget));
}

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // After the paint has reached the window, not in the middle of it.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }
  return QObject::eventFilter(watched, event);
}
