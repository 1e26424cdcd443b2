#include "cli/WheelReports.h"

#include <QRegularExpression>

#include <algorithm>

#include "analysis/WheelNumberList.h"

namespace {

constexpr const char* KeysHelp =
    "\n"
    "The keys of wheel and filter:\n"
    "  wheel       --numbers LIST (the chosen numbers, as 3 9 14, 3-9-14 or 3,9,14; k to 40 of\n"
    "              them) --guarantee T/M (2 <= T <= M <= k) or full: tickets of k of the chosen\n"
    "              numbers such that whenever M of the drawn numbers are among them, some ticket\n"
    "              holds T of those (full: every k-set of the chosen numbers). Numbers (the\n"
    "              chosen ones, ascending), Guarantee {Matched: T, IfDrawn: M}, Tickets,\n"
    "              LowerBound (no wheel of this guarantee can have fewer tickets: the Schoenheim\n"
    "              bound for T = M; for M > T the larger of a counting bound and, for T = 2, a\n"
    "              Turan bound), Verified (every M-set of the chosen numbers was checked against\n"
    "              the tickets; a wheel that fails is never printed) and Method. The search is\n"
    "              seeded: the same numbers and guarantee give the same tickets. A wheel does\n"
    "              not change the odds of any one ticket.\n"
    "  filter      [--sum A-B] [--odd A-B] [--high A-B] [--consecutive A-B] [--decades D]\n"
    "              [--include LIST] [--exclude LIST] [--not-drawn] [--limit N]: every set of k\n"
    "              of 1..N is checked. --high counts numbers above N/2 (N/2 rounded down),\n"
    "              --consecutive pairs n, n + 1, --decades D allows at most D numbers of one\n"
    "              group of ten (1-10, 11-20, 21-30, ...), --not-drawn drops every set the\n"
    "              history drew. Sets (C(N, k)), Passing, Fraction (Passing / Sets),\n"
    "              HistoryDrawings, HistoryPassing (the history's drawings that pass; none with\n"
    "              --not-drawn) and Tickets (the first --limit passing sets, 100 unless given,\n"
    "              in lexicographic order). Every set is as likely as any other: a filter\n"
    "              changes which tickets are bought, not the chance of any of them.\n";

}  // namespace

QJsonArray TicketsJson(const std::vector<Draw>& tickets) {
  QJsonArray rows;
  for (const Draw& ticket : tickets) {
    QJsonArray numbers;
    for (int n : ticket.Numbers()) numbers.append(n);
    rows.append(numbers);
  }
  return rows;
}

std::optional<QString> ReadWheelOptions(const QCommandLineParser& parser, ReportInput& input) {
  const QStringList lists = parser.values("numbers");
  if (lists.isEmpty())
    return QString(
        "report wheel needs --numbers LIST (the chosen numbers, e.g. 3 9 14 22 29 30, "
        "3-9-14-22-29-30 or 3,9,14,22,29,30)");
  if (lists.size() > 1)
    return QString("report wheel takes one --numbers LIST, not %1").arg(lists.size());
  const WheelNumberList list = ReadNumberList(lists[0].toStdString(), MaxNumber);
  if (!list.problem.empty())
    return QString("report wheel: --numbers '%1': %2")
        .arg(lists[0], QString::fromStdString(list.problem));
  input.wheel.numbers = list.numbers;
  if (!parser.isSet("guarantee"))
    return QString("report wheel needs --guarantee T/M (2 <= T <= M <= k, e.g. 3/3) or full");
  const QString guarantee = parser.value("guarantee");
  if (guarantee == "full") {
    input.wheel.guarantee = {0, 0};
    return std::nullopt;
  }
  const auto match = QRegularExpression("^([0-9])/([0-9])$").match(guarantee);
  if (!match.hasMatch())
    return QString("report wheel: --guarantee must be T/M (e.g. 3/3 or 3/4) or full, not '%1'")
        .arg(guarantee);
  input.wheel.guarantee = {match.captured(1).toInt(), match.captured(2).toInt()};
  return std::nullopt;
}

std::optional<QString> CheckWheelOptions(ReportInput& input) {
  const Game& game = GameOf(*input.history);
  input.wheel.k = game.numbers;
  input.wheel.highest = game.of;
  if (input.wheel.guarantee == WheelGuarantee{0, 0})
    input.wheel.guarantee = {game.numbers, game.numbers};
  if (auto problem = WheelProblem(input.wheel))
    return QString("report wheel: %1 (%2 draws %3 of 1..%4)")
        .arg(QString::fromStdString(*problem), QString::fromStdString(game.name))
        .arg(game.numbers)
        .arg(game.of);
  return std::nullopt;
}

QJsonObject WheelReport(const ReportInput& input) {
  const std::optional<Wheel> wheel = MakeWheel(input.wheel);
  std::vector<int> numbers = input.wheel.numbers;
  std::sort(numbers.begin(), numbers.end());
  QJsonArray chosen;
  for (int n : numbers) chosen.append(n);
  const WheelGuarantee& guarantee = input.wheel.guarantee;
  return QJsonObject{
      {"Numbers", chosen},
      {"Guarantee", QJsonObject{{"Matched", guarantee.matched}, {"IfDrawn", guarantee.ifDrawn}}},
      {"Tickets", wheel ? TicketsJson(wheel->tickets) : QJsonArray{}},
      {"LowerBound", static_cast<qint64>(wheel ? wheel->lowerBound : 0)},
      {"Verified", wheel.has_value() && wheel->verified},
      {"Method", wheel ? QString::fromStdString(wheel->method) : QString("none")},
  };
}

const char* WheelReportsHelp() {
  return KeysHelp;
}
