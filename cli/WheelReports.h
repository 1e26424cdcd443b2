#pragma once

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

#include "app/ReportJson.h"

// `drawlens report wheel --numbers LIST --guarantee T/M|full`: tickets of k of
// the chosen numbers that keep the guarantee, checked before they are printed.
QJsonObject WheelReport(const ReportInput& input);
std::optional<QString> ReadWheelOptions(const QCommandLineParser& parser, ReportInput& input);
// What is wrong with them for the history's game.
std::optional<QString> CheckWheelOptions(ReportInput& input);

// Tickets as arrays of their numbers.
QJsonArray TicketsJson(const std::vector<Draw>& tickets);

// What the keys of wheel and filter mean, for `drawlens report --help`.
const char* WheelReportsHelp();
