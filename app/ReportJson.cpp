#include "app/ReportJson.h"

#include <QJsonArray>
#include <QString>

#include "analysis/Conjunctions.h"
#include "analysis/FrequencyCounts.h"
#include "analysis/OverdueRating.h"
#include "analysis/RandomnessTest.h"
#include "analysis/Regression.h"
#include "analysis/SkipCounts.h"
#include "analysis/Trend.h"
#include "history/DrawCalendar.h"

namespace {

// Entries first..end - 1; end defaults to the container's size.
template <typename Container>
QJsonArray ArrayOf(const Container& values, std::size_t first = 0, std::size_t end = 0) {
  QJsonArray array;
  if (end == 0 || end > values.size()) end = values.size();
  // Small integer types promote to int, so counts print as whole numbers.
  for (std::size_t i = first; i < end; ++i) array.append(QJsonValue(values[i]));
  return array;
}

QJsonArray DrawArray(const Draw& draw) {
  return ArrayOf(draw.Numbers());
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Entries 0..N: entry 0 gathers empty positions, 1..N count the game's numbers.
QJsonObject CountsReport(const NumberCounts& counts, int highest) {
  const CountRange range = CountExtremes(counts, highest);
  return {{"NumberCounts", ArrayOf(counts, 0, static_cast<std::size_t>(highest) + 1)},
          {"LargestCount", range.LargestCount},
          {"SmallestCount", range.SmallestCount}};
}

QJsonValue OptionalNumber(bool given, double value) {
  return given ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonObject HistoryReport(const ReportInput& input) {
  const DrawHistory& history = *input.history;
  const Game& game = GameOf(history);
  QJsonArray archive;
  QJsonArray bonus;
  QJsonArray drawings;
  const GameCalendar& calendar = CalendarOf(history);
  for (std::size_t i = 0; i < history.DrawArchive.size(); ++i) {
    const Draw& draw = history.DrawArchive[i];
    const QJsonArray numbers = DrawArray(draw);
    archive.append(numbers);
    const int index = static_cast<int>(i);
    QJsonObject drawing{{"Index", index},
                        {"Date", Text(IsoDate(calendar.DateOf(history.Origin + index)))},
                        {"Numbers", numbers}};
    if (game.bonusNumbers > 0) {
      const QJsonArray drawn = ArrayOf(draw.Bonus());
      bonus.append(drawn);
      drawing["Bonus"] = drawn;
    }
    // The drawing of the day, for a game drawn more than once a day.
    if (const std::string& name = calendar.DrawingName(history.Origin + index); !name.empty())
      drawing["Drawing"] = Text(name);
    drawings.append(drawing);
  }
  QJsonArray recent;
  for (int row = 1; row <= NextDrawRow; ++row) recent.append(DrawArray(history.RecentDraws[row]));
  const int last = static_cast<int>(history.DrawArchive.size()) - 1;
  const auto isoDate = [&](int index) {
    return index < 0 ? QJsonValue(QJsonValue::Null)
                     : QJsonValue(Text(IsoDateOfArchiveDraw(history, index)));
  };
  QJsonObject report{{"DrawCount", history.DrawCount}, {"LastSlot", history.LastSlot},
                     {"WrapCount", history.WrapCount}, {"DrawArchive", archive},
                     {"RecentDraws", recent},          {"Source", Text(input.source)},
                     {"Game", Text(game.id)},          {"FirstDate", isoDate(last < 0 ? -1 : 0)},
                     {"LastDate", isoDate(last)}};
  if (game.bonusNumbers > 0) report["Bonus"] = bonus;
  report["Drawings"] = drawings;
  return report;
}

QJsonObject DateReport(const ReportInput& input) {
  const DrawHistory& history = *input.history;
  const DrawDate date = DateOfArchiveDraw(history, input.index);
  const std::string dateText = DateTextOf(date);
  const MonthGrid grid = MonthGridOf(date);
  QJsonArray rows;
  for (const auto& cells : grid.cells) {
    QJsonArray row;
    for (const auto& cell : cells) row.append(Text(cell));
    rows.append(row);
  }
  QJsonObject report{{"weekday", Text(std::string(date.weekday))},
                     {"day", date.day},
                     {"month", date.month},
                     {"year", date.year},
                     {"DateText", Text(dateText)},
                     {"PaddedText", Text(PaddedText(dateText))},
                     {"CentredText", Text(CentredText(dateText))},
                     {"ChartEndText", Text(ChartEndTextOf(history, input.index))},
                     {"MonthGrid", rows},
                     {"HighlightedCell", QJsonArray{grid.highlightRow, grid.highlightColumn}}};
  // A game drawn more than once a day names the drawing of the day.
  const int calendarIndex = history.Origin + input.index;
  if (history.Calendar && calendarIndex < history.Calendar->Count() &&
      !history.Calendar->DrawingName(calendarIndex).empty())
    report["Drawing"] = Text(history.Calendar->DrawingName(calendarIndex));
  return report;
}

QJsonObject FrequencyReport(const ReportInput& input) {
  QJsonObject report =
      CountsReport(CountNumbers(*input.history, input.window), GameOf(*input.history).of);
  report["PValue"] = TestRandomness(*input.history, input.window).pValue;
  return report;
}

QJsonObject ArchiveFrequencyReport(const ReportInput& input) {
  return CountsReport(CountArchiveSpan(*input.history, input.to), GameOf(*input.history).of);
}

QJsonObject RegressionReport(const ReportInput& input) {
  const HitSeries hits = BuildHitSeries(*input.history, input.number);
  QJsonArray windows;
  for (int window = 1; window <= 5; ++window) {
    const WindowRegression r = ComputeRegression(hits, window);
    windows.append(QJsonObject{
        {"window", window},
        {"MeanPosition", r.MeanPosition},
        {"HitRate", r.HitRate},
        {"Slope", r.Slope},
        {"Intercept", r.Intercept},
        {"EndValue", r.EndValue},
        {"HasCorrelation", r.HasCorrelation},
        {"Correlation", OptionalNumber(r.HasCorrelation, r.Correlation)},
        {"RegressionFactor", OptionalNumber(r.HasRegressionFactor, r.RegressionFactor)}});
  }
  return {{"windows", windows}};
}

QJsonObject ConjunctionReport(const ReportInput& input) {
  const int highest = GameOf(*input.history).of;
  const Conjunctions result = CountConjunctions(*input.history, input.number, input.window);
  const ConjunctionRange range =
      ConjunctionExtremes(result.ConjunctionCounts, input.number, highest);
  return {{"ConjunctionCounts",
           ArrayOf(result.ConjunctionCounts, 0, static_cast<std::size_t>(highest) + 1)},
          {"DrawnCount", result.DrawnCount},
          {"LargestConjunction", range.LargestConjunction},
          {"SmallestConjunction", range.SmallestConjunction}};
}

QJsonObject OverdueReport(const ReportInput& input) {
  const OverdueRating rating = RateOverdue(*input.history);
  // The rating looks at the past 200 draws, the counts of window 1.
  const auto highest = static_cast<std::size_t>(GameOf(*input.history).of);
  return {{"OverdueScores", ArrayOf(rating.OverdueScores, 1, highest + 1)},
          {"OverdueRange", rating.OverdueRange},
          {"PValue", TestRandomness(*input.history, 1).pValue}};
}

QJsonObject SkipsReport(const ReportInput& input) {
  const int span = SkipSpan(*input.history, input.window);
  return {{"SkipCounts", ArrayOf(CountSkips(*input.history, input.number, span))}};
}

QJsonObject TrendReport(const ReportInput& input) {
  const TrendResult trend =
      ComputeTrend(*input.history, input.number, input.from, input.history->DrawCount);
  return {{"TrendDrawCount", trend.TrendDrawCount},
          {"TrendLast", trend.TrendLast},
          {"TrendSeries", ArrayOf(trend.TrendSeries)}};
}

QJsonObject RandomReport(const ReportInput& input) {
  const NumberSet set = MakeRandomSet(input.clock, GameOf(*input.history));
  QJsonObject report{{"RandomSet", ArrayOf(set)}};
  if (set.bonusCount > 0) report["RandomBonus"] = ArrayOf(set.Bonus());
  return report;
}

std::string IsoDateOfArchiveDraw(const DrawHistory& history, int index) {
  const DrawDate date = DateOfArchiveDraw(history, index);
  return IsoDate(CivilDate{date.year, date.month, date.day});
}

std::string ChartEndTextOf(const DrawHistory& history, int index) {
  if (!history.Calendar && history.Origin == 0) return ChartEndText(index);
  return PaddedText(DateTextOf(DateOfArchiveDraw(history, index))) + " (" +
         std::to_string(index + 1) + (index == 0 ? " Draw)" : " Draws)");
}
