#include "app/KeptWindowSize.h"

#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

QSettings Settings() {
  return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       "/drawlens/drawlens.conf",
                   QSettings::IniFormat);
}

}  // namespace

QSize KeptWindowSize::Size() const {
  const QSize kept = Settings().value(key_).toSize();
  return kept.isValid() ? kept : first_;
}

void KeptWindowSize::Keep(const QWidget& window) const {
  if (!window.testAttribute(Qt::WA_DontShowOnScreen)) Settings().setValue(key_, window.size());
}
