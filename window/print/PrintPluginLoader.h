#pragma once

#include <QString>
#include <QStringList>

#include "window/print/PrintPlugin.h"

// Finds and loads the printing plugin the first time it is asked for: beside
// the program (as built), then where an install puts it relative to the program.
class PrintPluginLoader {
 public:
  // The files looked for, in order, for a program in `programDir`.
  static QStringList Candidates(const QString& programDir);
  // The plugin's function, loaded once; nullptr when no candidate loads.
  static PrintPlugin::PrintFunction Function();
};
