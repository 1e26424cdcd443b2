#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>

#include <optional>

#include "app/ReportJson.h"

// `drawlens report filter [--sum A-B] ... [--not-drawn] [--limit N]`: how many of
// the game's C(N, k) sets pass the filter, and the first of them.
QJsonObject FilterReport(const ReportInput& input);
std::optional<QString> ReadFilterOptions(const QCommandLineParser& parser, ReportInput& input);
// What is wrong with them for the history's game.
std::optional<QString> CheckFilterOptions(ReportInput& input);
