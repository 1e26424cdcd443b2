#include "cli/FilterReports.h"

#include <QRegularExpression>

#include <algorithm>

#include "analysis/TicketFilterScan.h"
#include "analysis/WheelNumberList.h"
#include "cli/WheelReports.h"

namespace {

constexpr int MostListed = 100000;

struct RangeOption {
  const char* name;
  std::optional<FilterRange> TicketFilter::*field;
};

constexpr RangeOption RangeOptions[] = {
    {"sum", &TicketFilter::sum},
    {"odd", &TicketFilter::odd},
    {"high", &TicketFilter::high},
    {"consecutive", &TicketFilter::consecutive},
};

struct ListOption {
  const char* name;
  std::vector<int> TicketFilter::*field;
};

constexpr ListOption ListOptions[] = {
    {"include", &TicketFilter::include},
    {"exclude", &TicketFilter::exclude},
};

std::optional<int> WholeNumber(const QString& text) {
  if (!QRegularExpression("^[0-9]{1,6}$").match(text).hasMatch()) return std::nullopt;
  return text.toInt();
}

std::optional<QString> ReadRange(const QCommandLineParser& parser, const RangeOption& option,
                                 TicketFilter& filter) {
  if (!parser.isSet(option.name)) return std::nullopt;
  const QString text = parser.value(option.name);
  const auto match = QRegularExpression("^([0-9]{1,4})-([0-9]{1,4})$").match(text);
  if (!match.hasMatch() || match.captured(1).toInt() > match.captured(2).toInt())
    return QString("report filter: --%1 must be A-B, two whole numbers A <= B (e.g. 2-3), not '%2'")
        .arg(option.name, text);
  filter.*option.field = FilterRange{match.captured(1).toInt(), match.captured(2).toInt()};
  return std::nullopt;
}

}  // namespace

std::optional<QString> ReadFilterOptions(const QCommandLineParser& parser, ReportInput& input) {
  TicketFilter& filter = input.filter;
  for (const RangeOption& option : RangeOptions)
    if (auto problem = ReadRange(parser, option, filter)) return problem;
  if (parser.isSet("decades")) {
    const auto most = WholeNumber(parser.value("decades"));
    if (!most || *most < 1)
      return QString(
                 "report filter: --decades must be a whole number D >= 1 (at most D numbers of one "
                 "group of ten: 1-10, 11-20, ...), not '%1'")
          .arg(parser.value("decades"));
    filter.decades = *most;
  }
  for (const ListOption& option : ListOptions) {
    if (!parser.isSet(option.name)) continue;
    const QString text = parser.value(option.name);
    const WheelNumberList list = ReadNumberList(text.toStdString(), MaxNumber);
    if (!list.problem.empty())
      return QString("report filter: --%1 '%2': %3")
          .arg(option.name, text, QString::fromStdString(list.problem));
    filter.*option.field = list.numbers;
  }
  filter.notDrawn = parser.isSet("not-drawn");
  if (parser.isSet("limit")) {
    const auto limit = WholeNumber(parser.value("limit"));
    if (!limit || *limit > MostListed)
      return QString("report filter: --limit must be a whole number 0..%1, not '%2'")
          .arg(MostListed)
          .arg(parser.value("limit"));
    input.limit = *limit;
  }
  return std::nullopt;
}

std::optional<QString> CheckFilterOptions(ReportInput& input) {
  const Game& game = GameOf(*input.history);
  const TicketFilter& filter = input.filter;
  for (const ListOption& option : ListOptions)
    for (int n : filter.*option.field)
      if (n > game.of)
        return QString("report filter: --%1: %2 is not a number of %3 (1..%4)")
            .arg(option.name)
            .arg(n)
            .arg(QString::fromStdString(game.name))
            .arg(game.of);
  if (static_cast<int>(filter.include.size()) > game.numbers)
    return QString("report filter: --include lists %1 numbers, but a ticket of %2 holds %3")
        .arg(filter.include.size())
        .arg(QString::fromStdString(game.name))
        .arg(game.numbers);
  for (int n : filter.include)
    if (std::find(filter.exclude.begin(), filter.exclude.end(), n) != filter.exclude.end())
      return QString("report filter: %1 is both in --include and in --exclude").arg(n);
  return std::nullopt;
}

QJsonObject FilterReport(const ReportInput& input) {
  const Game& game = GameOf(*input.history);
  const std::span<const Draw> drawn(input.history->DrawArchive.data(),
                                    static_cast<std::size_t>(input.history->DrawCount));
  const TicketFilterScan scan = ScanTickets(input.filter, game.numbers, game.of, drawn,
                                            static_cast<std::size_t>(input.limit));
  return QJsonObject{
      {"Sets", static_cast<qint64>(scan.sets)},
      {"Passing", static_cast<qint64>(scan.passing)},
      {"Fraction", static_cast<double>(scan.passing) / static_cast<double>(scan.sets)},
      {"HistoryDrawings", scan.historyDrawings},
      {"HistoryPassing", scan.historyPassing},
      {"Tickets", TicketsJson(scan.first)},
  };
}
