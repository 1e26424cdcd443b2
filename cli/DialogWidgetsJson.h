#pragma once

#include <QJsonArray>

class QDialog;

// What a dialog of the program's own widgets shows: every named widget that
// is shown, in the order they were made, with its texts, choices and tables.
QJsonArray DialogWidgetsJson(const QDialog& dialog);
