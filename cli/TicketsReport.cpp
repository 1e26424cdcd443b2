/*
 * Builds the JSON of the tickets report from the kept tickets and the history they are played
 * against, turning drawing indexes into date text through the history's calendar.
 */
#include "cli/TicketsReport.h"

#include <QJsonArray>

#include "analysis/TicketResults.h"
#include "store/HistoryFile.h"

namespace {

QJsonArray NumbersOf(std::span<const std::uint8_t> numbers) {
  QJsonArray array;
  for (auto n : numbers) array.append(n);
  return array;
}

}  // namespace

// The caller must have set input.history, which is dereferenced at once.
QJsonObject TicketsReport(const ReportInput& input) {
  const DrawHistory& history = *input.history;
  const GameCalendar& calendar = CalendarOf(history);
  QJsonArray tickets;
  for (const Ticket& ticket : input.keptTickets) {
    // Made anew for each ticket, so one without results still gets an empty Results array.
    QJsonArray results;
    for (const TicketResult& result : ResultsOf(history, ticket))
      results.append(
          QJsonObject{{"Date", QString::fromStdString(IsoDrawingText(calendar, result.index))},
                      {"Matches", result.matches},
                      {"Bonus", result.bonusMatched}});
    // A drawings count of 0 means no end and is written as null, which a default QJsonValue is.
    tickets.append(
        QJsonObject{{"Id", static_cast<qint64>(ticket.id)},
                    {"Name", QString::fromStdString(ticket.name)},
                    {"Numbers", NumbersOf(ticket.numbers.Numbers())},
                    {"Bonus", NumbersOf(ticket.numbers.Bonus())},
                    {"From", QString::fromStdString(IsoDrawingText(calendar, ticket.from))},
                    {"Drawings", ticket.drawings == 0 ? QJsonValue() : QJsonValue(ticket.drawings)},
                    {"Results", results}});
  }
  return QJsonObject{{"Tickets", tickets}};
}
