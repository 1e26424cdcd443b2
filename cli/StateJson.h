#pragma once

#include <QJsonObject>

class AnalyzerApp;

// What `drawlens render --state` writes: the shared selections, the windows
// bottom to top with their controls and menus, the texts the topmost window
// drew since it was last painted whole, and the open dialog or null.
QJsonObject StateJson(const AnalyzerApp& app);
