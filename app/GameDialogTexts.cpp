#include "app/GameDialogTexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <string_view>

#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"

namespace GameDialogTexts {

const std::vector<std::string>& DefaultNames(int count) {
  static const std::vector<std::string> names[] = {{"Drawing"},
                                                   {"Midday", "Evening"},
                                                   {"Morning", "Midday", "Evening"},
                                                   {"Morning", "Midday", "Evening", "Night"}};
  return names[std::clamp(count, 1, 4) - 1];
}

std::optional<CivilDate> ReadDate(const QString& text) {
  static const QRegularExpression iso(R"(^(\d{4})-(\d\d)-(\d\d)$)");
  const QRegularExpressionMatch m = iso.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const CivilDate date{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
  if (!IsRealDate(date)) return std::nullopt;
  return date;
}

QStringList DateWords(const QString& text) {
  static const QRegularExpression separators(R"([,;\s]+)");
  return text.split(separators, Qt::SkipEmptyParts);
}

std::optional<int> ChristmasYear(const QString& text) {
  const QString year = text.trimmed();
  if (year.isEmpty()) return 0;
  bool ok = false;
  const int value = year.toInt(&ok);
  if (!ok || value < 1900 || value > 2099) return std::nullopt;
  return value;
}

QStringList NextDrawings(const Game& game, const CivilDate& today, int count) {
  const GameCalendar calendar(game);
  QStringList lines;
  for (int index = calendar.FirstOnOrAfter(today); index < calendar.Count() && lines.size() < count;
       ++index) {
    const CivilDate date = calendar.DateOf(index);
    const std::string_view weekday = WeekdayName(WeekdayOf(date));
    QString line = QString::fromUtf8(weekday.data(), static_cast<qsizetype>(weekday.size())) + " " +
                   QString::fromStdString(IsoDate(date));
    if (calendar.DrawingsThatDay(index) > 1)
      line += ", " + QString::fromStdString(calendar.DrawingName(index));
    lines << line;
  }
  return lines;
}

}  // namespace GameDialogTexts
