#pragma once

#include <QByteArray>
#include <QJsonObject>

enum class ReportLayout {
  Indented,     // every value a line of its own, as Qt indents JSON
  ItemPerLine,  // each item of an array a line (a drawing a line), the item itself on one
  Compact,      // on one line, without blanks
};

// The report as the JSON text `drawlens report` prints, ending in a newline.
QByteArray ReportText(const QJsonObject& report, ReportLayout layout);
