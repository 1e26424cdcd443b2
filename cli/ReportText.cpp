#include "cli/ReportText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A value as compact JSON, written by Qt as in any other layout.
QByteArray CompactValue(const QJsonValue& value) {
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

// The items of a compact JSON array, each on a line of its own: the commas between them are
// those outside every string and every inner array or object.
QByteArray ArrayItemPerLine(const QByteArray& compact) {
  QByteArray text = "[\n        ";
  text.reserve(compact.size() + compact.size() / 8);
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 1; i + 1 < compact.size(); ++i) {
    char c = compact[i];
    if (inString) {
      if (c == '\\') {
        text += c;
        c = compact[++i];
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',' && depth == 0) {
      text += ",\n        ";
      continue;
    }
    text += c;
  }
  return text + "\n    ]";
}

QByteArray ItemPerLine(const QJsonObject& report) {
  QByteArray text = "{\n";
  for (auto member = report.begin(); member != report.end(); ++member) {
    text += "    " + CompactValue(member.key()) + ": ";
    const QJsonValue value = member.value();
    if (!value.isArray() || value.toArray().isEmpty())
      text += CompactValue(value);
    else
      text += ArrayItemPerLine(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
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
