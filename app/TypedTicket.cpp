#include "app/TypedTicket.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression& Separators() {
  static const QRegularExpression separators("[,;\\s]+|(?<=\\d)-(?=\\d)");
  return separators;
}

}  // namespace

namespace TypedTicket {

QString Toggled(const QString& typed, int number, const QString& separator) {
  QStringList words = typed.split(Separators(), Qt::SkipEmptyParts);
  const qsizetype before = words.size();
  words.removeIf([number](const QString& word) {
    bool ok = false;
    return word.toInt(&ok) == number && ok;
  });
  if (words.size() == before) words << QString::number(number);
  return words.join(separator);
}

std::set<int> Picked(const QString& typed, int highest) {
  std::set<int> picked;
  for (const QString& word : typed.split(Separators(), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (ok && n >= 1 && n <= highest) picked.insert(n);
  }
  return picked;
}

}  // namespace TypedTicket
