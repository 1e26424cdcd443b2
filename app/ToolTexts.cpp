#include "app/ToolTexts.h"

#include <QLocale>

#include <array>
#include <cmath>

#include "analysis/PastDraws.h"
#include "history/DrawCalendar.h"

namespace ToolTexts {

namespace {

constexpr double Significance = 0.05;
constexpr double Overwhelming = 0.001;

constexpr std::array<const char*, 7> WindowNames{"",
                                                 "Past 200 Draws",
                                                 "Past 100 Draws",
                                                 "Past 50 Draws",
                                                 "Past 25 Draws",
                                                 "Past 10 Draws",
                                                 "Since October 28, 1994"};

// "October 28, 1994": the day of the history's first draw.
QString FirstDay(const DrawHistory* history) {
  if (!history || history->DrawArchive.empty()) return "October 28, 1994";
  const DrawDate date = DateOfArchiveDraw(*history, 0);
  return QString("%1 %2, %3")
      .arg(QString::fromUtf8(MonthName(date.month).data(),
                             static_cast<qsizetype>(MonthName(date.month).size())))
      .arg(date.day)
      .arg(date.year);
}

QString Span(int window, int draws, const DrawHistory* history) {
  if (window == WholeArchiveWindow)
    return QString("Over all %1 draws since %2").arg(draws).arg(FirstDay(history));
  return QString("Over the past %1 draws").arg(draws);
}

QString Picking(Strategy strategy, int window, int numbers) {
  const QString span = QString("of the past %1 draws").arg(WindowSize[window]);
  const QString k =
      numbers >= 0 ? CountWord(static_cast<std::size_t>(numbers)) : QString::number(numbers);
  switch (strategy) {
    case Strategy::Hot:
      return "Picking the " + k + " most drawn numbers " + span;
    case Strategy::Cold:
      return "Picking the " + k + " least drawn numbers " + span;
    case Strategy::Overdue:
      return "Picking the " + k + " most overdue numbers";
    case Strategy::Random:
      break;
  }
  return "Picking " + k + " numbers at random";
}

// "6" of "1 in 6": N / k, whole or to one decimal.
QString OneIn(int highest, int drawn) {
  if (highest % drawn == 0) return QString::number(highest / drawn);
  return QString::number(static_cast<double>(highest) / drawn, 'f', 1);
}

}  // namespace

QString WindowName(int window, const DrawHistory* history) {
  if (window < 1 || window > WholeArchiveWindow) return QString();
  if (!history) return WindowNames[window];
  if (window == WholeArchiveWindow) return "Since " + FirstDay(history);
  return QString::fromStdString(PastDrawsTitle(WindowSize[window], history->DrawCount));
}

QString CountWord(std::size_t count) {
  constexpr std::array<const char*, 8> Words{"no",   "one",  "two", "three",
                                             "four", "five", "six", "seven"};
  return count < Words.size() ? Words[count] : QString::number(count);
}

QString PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  if (p < 0.1) return "p = " + QString::number(p, 'g', 2);
  return "p = " + QString::number(p, 'f', 2);
}

QString OddsText(double against) {
  const QLocale english(QLocale::English);
  if (against >= 100) return "1 in " + english.toString(std::round(against), 'f', 0);
  return "1 in " + english.toString(against, 'f', 1);
}

QString Figure(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e9) return QString::number(value, 'f', 0);
  return QString::number(value, 'f', 2);
}

QString RandomnessSentence(const RandomnessTest& test, int window, const DrawHistory* history) {
  if (test.draws == 0) return "There are no draws in this window to test.";
  const QString p = PValueText(test.pValue);
  QString verdict;
  if (test.pValue >= Significance)
    verdict = QString("the counts are consistent with a fair draw (%1).").arg(p);
  else if (test.pValue >= Overwhelming)
    verdict = QString(
                  "the counts are less even than a fair draw usually gives (%1), though one "
                  "test in twenty comes out like this by chance alone.")
                  .arg(p);
  else
    verdict = QString(
                  "the counts are far less even than a fair draw gives (%1): the draw may not "
                  "be fair, or the history may hold mistakes.")
                  .arg(p);
  return Span(window, test.draws, history) + " " + verdict +
         " A number that has not come for a while is no more likely to come next: every number "
         "has a 1 in " +
         OneIn(test.highest, test.drawn) + " chance in each drawing.";
}

QString StrategySentence(const Backtest& result, Strategy strategy, int window, int historyDraws) {
  if (!result.meanMatches || !result.pValue)
    return QString(
               "There are not enough draws to test this: it needs %1 draws before a drawing, "
               "and the history holds %2.")
        .arg(result.firstDrawing)
        .arg(historyDraws >= 0 ? historyDraws : result.firstDrawing + result.drawings);
  return Picking(strategy, window, result.numbers) + " " + MatchedAgainstChance(result);
}

QString HeldOutSentence(const HeldOutBacktest& test, Strategy strategy) {
  if (!test.chosenWindow || !test.heldOut.pValue)
    return QString(
               "There are not enough draws to choose a window on the first %1 drawings and "
               "score it on the last %2.")
        .arg(test.trainingDrawings)
        .arg(test.heldOutDrawings);
  const int window = *test.chosenWindow;
  const QString lead =
      strategy == Strategy::Overdue
          ? QString("Scored once on the last %1 drawings, held out: ").arg(test.heldOut.drawings)
          : QString(
                "With the window chosen on the first %1 drawings (the past %2 draws matched "
                "most there) and scored once on the last %3: ")
                .arg(test.trainingDrawings)
                .arg(WindowSize[static_cast<std::size_t>(window)])
                .arg(test.heldOut.drawings);
  QString picking = Picking(strategy, window, test.heldOut.numbers);
  picking[0] = picking[0].toLower();
  return lead + picking + " " + MatchedAgainstChance(test.heldOut);
}

QString MatchedAgainstChance(const Backtest& result) {
  const double p = result.pValue.value_or(1.0);
  const QString matched =
      QString(
          "matched %1 per drawing in %2 drawings against %3 by chance: chance alone does as "
          "well in %4 of runs.")
          .arg(QString::number(result.meanMatches.value_or(0.0), 'f', 2))
          .arg(result.drawings)
          .arg(QString::number(result.expectedMeanMatches, 'f', 2), PercentText(p));
  if (p >= Significance) return matched + " No strategy here beats chance.";
  return matched + " That is rare, yet one test in twenty comes out like this by luck alone.";
}

QString PercentText(double chance) {
  if (chance < 0.0001) return "under 0.01%";
  if (chance < 0.01) return QString::number(chance * 100, 'g', 2) + "%";
  return QString::number(chance * 100, 'f', chance < 0.1 ? 1 : 0) + "%";
}

QString CheckIntro(const Game& game) {
  QString intro =
      QString(
          "Type up to ten tickets of %1 different numbers 1..%2, or pick them with the buttons.")
          .arg(CountWord(static_cast<std::size_t>(game.numbers)))
          .arg(game.of);
  if (TicketHasBonus(game))
    return intro +
           QString(" Type a ticket's %1 bonus number%2 1..%3 beside it for the bonus tiers.")
               .arg(CountWord(static_cast<std::size_t>(game.bonusNumbers)))
               .arg(game.bonusNumbers == 1 ? "" : "s")
               .arg(game.bonusOf);
  if (game.bonusNumbers > 0)
    return intro + " The bonus tiers count the bonus numbers a ticket holds.";
  return intro;
}

QString CheckExample(const Game& game) {
  if (IsLittleLotto(game)) return "1, 7, 10, 27, 30";
  QStringList numbers;
  for (int n = 0; n < game.numbers; ++n)
    numbers << QString::number(1 + n * (game.of - 1) / (game.numbers - 1));
  return numbers.join(", ");
}

QString DrawNumbers(const Draw& draw) {
  QString text = QString::fromStdString(NumbersText(draw));
  if (draw.bonusCount > 0) {
    QStringList bonus;
    for (const std::uint8_t b : draw.Bonus()) bonus << QString::number(b);
    text += " + " + bonus.join(", ");
  }
  return text;
}

QString MatchedText(const std::vector<int>& matched, int bonusMatched) {
  QStringList words;
  for (const int n : matched) words << QString::number(n);
  QString text = words.join(", ");
  if (bonusMatched == 1) text += " + bonus";
  if (bonusMatched > 1) text += QString(" + %1 bonus").arg(bonusMatched);
  return text;
}

}  // namespace ToolTexts
