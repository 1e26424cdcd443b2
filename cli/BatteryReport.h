#pragma once

#include <QJsonObject>

#include "app/ReportJson.h"

// `report randomness --test T`: the tests of a fair draw, each with its
// statistic, p-value and how the p-value was found, and their Holm-adjusted verdict.
QJsonObject BatteryReport(const ReportInput& input);

// What the tests test, their references and keys, for `drawlens report --help`.
const char* BatteryReportHelp();
