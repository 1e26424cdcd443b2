#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "history/Game.h"

// What the fields of the game dialog read and the preview writes.
namespace GameDialogTexts {

// The names the drawings of a day of `count` drawings start with: "Drawing"
// for one, "Midday" and "Evening" for two.
const std::vector<std::string>& DefaultNames(int count);

// A date YYYY-MM-DD of the calendar, or nothing.
std::optional<CivilDate> ReadDate(const QString& text);
// The words of a list of dates, separated by commas, semicolons or blanks.
QStringList DateWords(const QString& text);
// The last year Christmas Day is skipped, 1900..2099; 0 (every year) for
// nothing typed; nothing when the text is no such year.
std::optional<int> ChristmasYear(const QString& text);

// The game's next `count` drawings from `today` on, one a line: "Wednesday
// 2026-12-23", with ", Evening" for a game drawn more than once a day.
QStringList NextDrawings(const Game& game, const CivilDate& today, int count);

}  // namespace GameDialogTexts
