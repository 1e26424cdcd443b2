#include "bench/BenchSupport.h"

#include <QApplication>

void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "drawlens_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
