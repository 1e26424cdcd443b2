#include "cli/ReportWordOptions.h"

#include <QRegularExpression>
#include <QStringList>

#include "analysis/Backtest.h"
#include "analysis/TicketReading.h"

namespace {

constexpr int MostTickets = 10;
constexpr const char* TicketRule =
    "a ticket is exactly five different numbers 1..30, e.g. --numbers 1,7,10,27,30";

QString StrategyList() {
  QStringList names;
  for (const StrategyName& entry : StrategyNames)
    names << QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  return names.join(", ");
}

}  // namespace

std::optional<QString> ReadTickets(const QCommandLineParser& parser, ReportInput& input) {
  const QStringList values = parser.values("numbers");
  if (values.isEmpty())
    return QString(
               "report check needs --numbers A,B,C,D,E (%1; up to ten tickets, one --numbers "
               "each)")
        .arg(TicketRule);
  if (values.size() > MostTickets)
    return QString("report check takes at most ten tickets, not %1").arg(values.size());
  for (const QString& value : values) {
    const TicketReading reading = ReadTicket(value.toStdString());
    if (reading.status != TicketReading::Status::Complete)
      return QString("report check: --numbers '%1': %2; %3")
          .arg(value, QString::fromStdString(reading.problem), TicketRule);
    input.tickets.push_back(reading.ticket);
  }
  return std::nullopt;
}

std::optional<QString> ReadStrategy(const QCommandLineParser& parser, ReportInput& input) {
  if (!parser.isSet("strategy"))
    return QString("report backtest needs --strategy S (allowed: %1)").arg(StrategyList());
  const QString name = parser.value("strategy");
  const std::optional<Strategy> strategy = StrategyNamed(name.toStdString());
  if (!strategy)
    return QString("report backtest: unknown strategy '%1' (allowed: %2)")
        .arg(name, StrategyList());
  input.strategy = *strategy;
  const bool random = *strategy == Strategy::Random;
  const QString allowed = "a whole number 0..2147483647";
  if (!parser.isSet("seed")) {
    if (random) return "report backtest --strategy random needs --seed N (" + allowed + ")";
    return std::nullopt;
  }
  if (!random) return QString("report backtest takes --seed only with --strategy random");
  const QString text = parser.value("seed");
  bool ok = false;
  const int seed = text.toInt(&ok);
  if (!ok || seed < 0 || !QRegularExpression("^[0-9]+$").match(text).hasMatch())
    return QString("report backtest: --seed must be %1, not '%2'").arg(allowed, text);
  input.seed = seed;
  return std::nullopt;
}
