#include "cli/ImportsReport.h"

#include <QJsonArray>

// The store's journal: every import, update, undo and redo that wrote it.
QJsonObject ImportsReport(const ReportInput& input) {
  QJsonArray entries;
  for (const JournalEntry& entry : input.journal) {
    QJsonObject row{{"Id", static_cast<qint64>(entry.id)},
                    {"Kind", QString::fromStdString(entry.kind)},
                    {"At", QString::fromStdString(entry.at + " UTC")},
                    {"File", QString::fromStdString(entry.file)},
                    {"Summary", QString::fromStdString(entry.summary)},
                    {"State", QString::fromStdString(entry.state)}};
    if (entry.target) row.insert("Target", static_cast<qint64>(*entry.target));
    entries.append(row);
  }
  return QJsonObject{{"Imports", entries}, {"Source", QString::fromStdString(input.source)}};
}
