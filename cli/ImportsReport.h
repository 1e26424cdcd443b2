#pragma once

#include <QJsonObject>

#include "app/ReportJson.h"

// The store's journal: every import, update, undo and redo that wrote it.
QJsonObject ImportsReport(const ReportInput& input);
