#include "cli/ReportText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A value as compact JSON, written by Qt as in any other layout.
QByteArray CompactValue(const QJsonValue& value) {
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray ItemPerLine(const QJsonObject& report) {
  QByteArray text = "{\n";
  for (auto member = report.begin(); member != report.end(); ++member) {
    text += "    " + CompactValue(member.key()) + ": ";
    const QJsonValue value = member.value();
    if (!value.isArray() || value.toArray().isEmpty()) {
      text += CompactValue(value);
    } else {
      const QJsonArray items = value.toArray();
      text += "[\n";
      for (qsizetype i = 0; i < items.size(); ++i)
        text += "        " + CompactValue(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
      text += "    ]";
    }
    text += std::next(member) == report.end() ? "\n" : ",\n";
  }
  return text + "}\n";
}

}  // namespace

QByteArray ReportText(const QJsonObject& report, ReportLayout layout) {
  switch (layout) {
    case ReportLayout::Indented:
      break;
    case ReportLayout::ItemPerLine:
      return ItemPerLine(report);
    case ReportLayout::Compact:
      return QJsonDocument(report).toJson(QJsonDocument::Compact) + "\n";
  }
  return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
