#pragma once

#include <QJsonObject>

class AnalyzerApp;

// What `drawlens render --state` writes: the shared selections, the windows
// bottom to top with their controls, menus, keyboard focus, right-click menu
// and what a screen reader is told they show, the texts the topmost window
// shows, the open dialog or null, and what was copied to the clipboard or null.
QJsonObject StateJson(const AnalyzerApp& app);
