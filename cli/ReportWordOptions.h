#pragma once

#include <QCommandLineParser>
#include <QString>

#include <optional>

#include "app/ReportJson.h"

// The options of `drawlens report` that are more than one whole number. Each
// reads its options into the input and returns what is wrong, if anything.
// The tickets' texts; CheckTickets reads them for the history's game once it is known.
std::optional<QString> ReadTickets(const QCommandLineParser& parser, ReportInput& input);
std::optional<QString> CheckTickets(ReportInput& input);
std::optional<QString> ReadStrategy(const QCommandLineParser& parser, ReportInput& input);
// The strategy and seed, then --holdout F: a fraction 0 < F < 1, which replaces --window.
std::optional<QString> ReadBacktestOptions(const QCommandLineParser& parser, ReportInput& input);
// --test T of randomness: one of the battery's tests, or all.
std::optional<QString> ReadRandomnessTest(const QCommandLineParser& parser, ReportInput& input);
