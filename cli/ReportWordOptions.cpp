#include "cli/ReportWordOptions.h"

#include <QRegularExpression>
#include <QStringList>

#include "analysis/Backtest.h"
#include "analysis/RandomnessBattery.h"
#include "analysis/TicketReading.h"
#include "app/ToolTexts.h"
#include "history/Game.h"

namespace {

constexpr int MostTickets = 10;
QString CountWord(int count) {
  return count >= 0 ? ToolTexts::CountWord(static_cast<std::size_t>(count))
                    : QString::number(count);
}

// The default game's example stays the one its users know.
QString TicketRule(const Game& game) {
  QStringList example;
  if (IsLittleLotto(game))
    example = QStringList{"1", "7", "10", "27", "30"};
  else
    for (int n = 0; n < game.numbers; ++n)
      example << QString::number(1 + n * (game.of - 1) / (game.numbers - 1));
  return QString("a ticket is exactly %1 different numbers 1..%2, e.g. --numbers %3")
      .arg(CountWord(game.numbers))
      .arg(game.of)
      .arg(example.join(","));
}

QString BonusRule(const Game& game) {
  return QString("the bonus is %1 different number%2 1..%3, one --bonus for each --numbers")
      .arg(CountWord(game.bonusNumbers), game.bonusNumbers == 1 ? "" : "s")
      .arg(game.bonusOf);
}

QString StrategyList() {
  QStringList names;
  for (const StrategyName& entry : StrategyNames)
    names << QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  return names.join(", ");
}

}  // namespace

std::optional<QString> ReadTickets(const QCommandLineParser& parser, ReportInput& input) {
  const QStringList values = parser.values("numbers");
  if (values.size() > MostTickets)
    return QString("report check takes at most ten tickets, not %1").arg(values.size());
  for (const QString& value : values) input.ticketTexts.push_back(value.toStdString());
  for (const QString& value : parser.values("bonus"))
    input.bonusTexts.push_back(value.toStdString());
  return std::nullopt;
}

std::optional<QString> CheckTickets(ReportInput& input) {
  const Game& game = GameOf(*input.history);
  if (input.ticketTexts.empty()) {
    QStringList letters;
    for (int n = 0; n < game.numbers; ++n) letters << QString(QChar('A' + n));
    return QString("report check needs --numbers %1 (%2; up to ten tickets, one --numbers each)")
        .arg(letters.join(","), TicketRule(game));
  }
  const bool ownBonus = TicketHasBonus(game);
  if (!input.bonusTexts.empty() && !ownBonus)
    return QString("report check: %1 %2, so a ticket has no --bonus")
        .arg(QString::fromStdString(game.name),
             game.bonusNumbers == 0 ? "draws no bonus number"
                                    : "draws its bonus from the main numbers, which a ticket's "
                                      "own numbers match");
  input.tickets.clear();
  for (const std::string& text : input.ticketTexts) {
    const TicketReading reading = ReadTicket(text, game);
    if (reading.status != TicketReading::Status::Complete)
      return QString("report check: --numbers '%1': %2; %3")
          .arg(QString::fromStdString(text), QString::fromStdString(reading.problem),
               TicketRule(game));
    input.tickets.push_back(reading.ticket);
  }
  if (!ownBonus) return std::nullopt;
  const std::size_t tickets = input.ticketTexts.size();
  if (input.bonusTexts.size() != tickets)
    return QString("report check: %1 ticket%2 and %3 --bonus; %4")
        .arg(tickets)
        .arg(tickets == 1 ? "" : "s")
        .arg(input.bonusTexts.size())
        .arg(BonusRule(game));
  for (std::size_t t = 0; t < tickets; ++t) {
    const std::string& bonus = input.bonusTexts[t];
    const TicketReading reading = ReadTicketBonus(bonus, game, input.tickets[t]);
    if (reading.status != TicketReading::Status::Complete)
      return QString("report check: --bonus '%1': %2; %3")
          .arg(QString::fromStdString(bonus), QString::fromStdString(reading.problem),
               BonusRule(game));
    input.tickets[t] = reading.ticket;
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

std::optional<QString> ReadBacktestOptions(const QCommandLineParser& parser, ReportInput& input) {
  if (auto problem = ReadStrategy(parser, input)) return problem;
  if (!parser.isSet("holdout")) return std::nullopt;
  if (parser.isSet("window"))
    return QString("report backtest --holdout chooses the window itself; give no --window");
  const QString text = parser.value("holdout");
  bool ok = false;
  const double fraction = text.toDouble(&ok);
  if (!ok || !(fraction > 0 && fraction < 1) ||
      !QRegularExpression("^0?\\.[0-9]+$").match(text).hasMatch())
    return QString(
               "report backtest: --holdout must be a fraction of the drawings between 0 and 1, "
               "e.g. 0.3, not '%1'")
        .arg(text);
  input.holdout = fraction;
  return std::nullopt;
}

std::optional<QString> ReadRandomnessTest(const QCommandLineParser& parser, ReportInput& input) {
  if (!parser.isSet("test")) return std::nullopt;
  const QString name = parser.value("test");
  QStringList names;
  for (const BatteryTestName& entry : BatteryTests)
    names << QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  names << "all";
  if (!names.contains(name))
    return QString("report randomness: unknown test '%1' (allowed: %2)")
        .arg(name, names.join(", "));
  input.test = name.toStdString();
  return std::nullopt;
}
