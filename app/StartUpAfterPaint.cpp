#include "app/StartUpAfterPaint.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void StartUpAfterPaint::Run(QWidget* widget, std::function<void()> then) {
  if (widget == nullptr) {
    then();
    return;
  }
  widget->installEventFilter(new StartUpAfterPaint(widget, std::move(then)));
}

bool StartUpAfterPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // After the paint has reached the window, not in the middle of it.
    QTimer::singleShot(0, qApp, std::move(then_));
    deleteLater();
  }
  return QObject::eventFilter(watched, event);
}
