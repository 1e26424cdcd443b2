/*
 * Resolves the print function by trying each candidate library in turn, then keeps the pointer for
 * later calls.
 */
#include "window/print/PrintPluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

PrintPlugin::PrintFunction Load() {
  for (const QString& file :
       PrintPluginLoader::Candidates(QCoreApplication::applicationDirPath())) {
    // resolve() loads the library itself, so a missing file and a missing symbol both yield null
    // and the loop moves on.
    QLibrary library(file);
    // The library stays loaded for the rest of the program: the function is kept.
    if (auto function = reinterpret_cast<PrintPlugin::PrintFunction>(
            library.resolve(PrintPlugin::FunctionName)))
      return function;
  }
  return nullptr;
}

}  // namespace

QStringList PrintPluginLoader::Candidates(const QString& programDir) {
  const QDir dir(programDir);
  return {dir.filePath(DRAWLENS_PRINT_PLUGIN_FILE),
          QDir::cleanPath(
              dir.filePath(DRAWLENS_PRINT_PLUGIN_INSTALLED "/" DRAWLENS_PRINT_PLUGIN_FILE))};
}

PrintPlugin::PrintFunction PrintPluginLoader::Function() {
  static PrintPlugin::PrintFunction function = nullptr;
  // Only success is cached: after a failure the next call searches again.
  if (function == nullptr) function = Load();
  return function;
}
