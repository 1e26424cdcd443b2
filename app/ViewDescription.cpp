#include "app/ViewDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "analysis/Trend.h"
#include "app/AppState.h"
#include "app/ViewFigures.h"
#include "app/ViewId.h"
#include "history/DrawCalendar.h"

namespace {

std::string Number(int value) {
  return std::to_string(value);
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value == 0 ? 0.0 : value);
  return text;
}

std::string Times(int count) {
  return count == 1 ? "1 time" : Number(count) + " times";
}

// "5", "5 and 12", "5, 12 and 20".
std::string List(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::vector<std::string> Numbers(std::span<const std::uint8_t> numbers) {
  std::vector<std::string> items;
  for (const std::uint8_t n : numbers)
    if (n != 0) items.push_back(Number(n));
  return items;
}

int Highest(const AppState& state) {
  return GameOf(state.History).of;
}

int Tested(const AppState& state) {
  return std::clamp<int>(state.TestedNumber, 1, Highest(state));
}

// The draws a window holds: its size, or all there are in a shorter history.
int DrawsOf(const AppState& state, int window) {
  return DrawsInWindow(state.History, WindowSize[static_cast<std::size_t>(window)]);
}

std::string PastDraws(const AppState& state, int window) {
  return "past " + Number(DrawsOf(state, window)) + " draws";
}

std::string DateText(const AppState& state, int index) {
  return DateText(state.History, index);
}

// "number 27 was drawn most often, 40 times, number 5 least often, 25 times.
// Times drawn: 1: 33, 2: 30, ...", the numbers 1..N from `counts[first]`.
std::string CountsInWords(const AppState& state, const QJsonArray& counts, int first, int leaveOut,
                          const char* what) {
  const int highest = Highest(state);
  int largest = -1, smallest = 1 << 30;
  for (int n = 1; n <= highest; ++n) {
    if (n == leaveOut) continue;
    const int c = counts[n - 1 + first].toInt();
    largest = std::max(largest, c);
    smallest = std::min(smallest, c);
  }
  std::vector<std::string> most, least, all;
  for (int n = 1; n <= highest; ++n) {
    if (n == leaveOut) continue;
    const int c = counts[n - 1 + first].toInt();
    if (c == largest) most.push_back(Number(n));
    if (c == smallest) least.push_back(Number(n));
    all.push_back(Number(n) + ": " + Number(c));
  }
  auto numbers = [](const std::vector<std::string>& v) {
    return (v.size() == 1 ? "number " : "numbers ") + List(v);
  };
  return numbers(most) + " " + what + " most often, " + Times(largest) + ", " + numbers(least) +
         " least often, " + Times(smallest) + ". Times: " + List(all) + ".";
}

std::string Regression(const AppState& state, const QJsonObject& report) {
  std::string text = "number " + Number(Tested(state)) + ":";
  for (const QJsonValue& value : report["windows"].toArray()) {
    const QJsonObject w = value.toObject();
    const int window = w["window"].toInt();
    const int size = DrawsOf(state, window);
    const int drawn = static_cast<int>(std::lround(w["HitRate"].toDouble() * size));
    // A number's share of the drawings is one in N / k: 6.0 for five of 30.
    const Game& game = GameOf(state.History);
    const double oneIn = static_cast<double>(game.of) / game.numbers;
    text +=
        std::string(window == 1 ? " in" : " In") + " the " + PastDraws(state, window) + " drawn " +
        Times(drawn) + ", expected " + Fixed(size / oneIn, 1) + "; regression factor " +
        (w["RegressionFactor"].isNull() ? std::string("none")
                                        : Fixed(w["RegressionFactor"].toDouble(), 2)) +
        ", correlation " +
        (w["Correlation"].isNull() ? std::string("none") : Fixed(w["Correlation"].toDouble(), 4)) +
        ".";
  }
  return text;
}

std::string Overdue(const AppState& state, const QJsonObject& report) {
  const QJsonArray scores = report["OverdueScores"].toArray();
  int coldest = 1, hottest = 1;
  std::vector<std::string> all;
  for (int n = 1; n <= Highest(state); ++n) {
    const double s = scores[n - 1].toDouble();
    if (s > scores[coldest - 1].toDouble()) coldest = n;
    if (s < scores[hottest - 1].toDouble()) hottest = n;
    all.push_back(Number(n) + ": " + Fixed(s, 1));
  }
  return PastDraws(state, 1) + ", rated from 0 'HOT' to 10 'COLD': most overdue number " +
         Number(coldest) + ", " + Fixed(scores[coldest - 1].toDouble(), 1) + ", hottest number " +
         Number(hottest) + ", " + Fixed(scores[hottest - 1].toDouble(), 1) +
         ". Ratings: " + List(all) + ".";
}

std::string SelectedDraw(const AppState& state) {
  const int index = state.Selection.SelectedDraw;
  const auto& archive = state.History.DrawArchive;
  const std::string date = DateText(state, index);
  if (index < 0 || index >= static_cast<int>(archive.size()))
    return "the selected draw is the next drawing, " + date + ", not entered yet.";
  return "the selected draw is " + date + ", draw " + Number(index + 1) + " of " +
         Number(state.History.DrawCount) + ", numbers " + List(Numbers(archive[index].Numbers())) +
         ".";
}

std::string PatternsInWords(const AppState& state) {
  const int tested = Tested(state);
  int drawn = 0, lastRow = 0;
  for (int row = 1; row <= RecentRows; ++row)
    if (state.History.RecentDraws[row].Contains(tested)) {
      ++drawn;
      lastRow = row;
    }
  std::string text =
      PastDraws(state, 1) + ", number " + Number(tested) + " indicated: drawn " + Times(drawn);
  if (lastRow == RecentRows) return text + ", last in the most recent draw.";
  if (lastRow == 0) return text + ".";
  const int ago = RecentRows - lastRow;
  return text + ", last " + Number(ago) + (ago == 1 ? " draw" : " draws") +
         " before the most recent one.";
}

// "October 28, 1994": the day of the history's first draw.
std::string FirstDay(const AppState& state) {
  const DrawDate date = DateOfArchiveDraw(state.History, 0);
  return std::string(MonthName(date.month)) + " " + Number(date.day) + ", " + Number(date.year);
}

std::string Skipping(const AppState& state, const QJsonObject& report) {
  const QJsonArray counts = report["SkipCounts"].toArray();
  const int choice = std::clamp<int>(state.WindowChoice, 1, 6);
  std::vector<std::string> skips;
  for (int g = 0; g < counts.size(); ++g) {
    const int c = counts[g].toInt();
    if (c == 0) continue;
    const std::string length = g + 1 == counts.size() ? Number(g) + " or more draws"
                               : g == 1               ? std::string("1 draw")
                                                      : Number(g) + " draws";
    skips.push_back(length + " " + Times(c));
  }
  return "number " + Number(Tested(state)) + ", " +
         (choice == 6 ? "every draw since " + FirstDay(state) : PastDraws(state, choice)) + ": " +
         (skips.empty() ? std::string("no skips.") : "skipped " + List(skips) + ".");
}

std::string Trend(const AppState& state, const QJsonObject& report) {
  const QJsonArray series = report["TrendSeries"].toArray();
  const int end = series.isEmpty() ? 0 : series.last().toInt();
  const int from = state.Selection.SelectedDraw;
  const TrendSteps steps = TrendStepsOf(GameOf(state.History));
  return "number " + Number(Tested(state)) + " over " + Times(report["TrendDrawCount"].toInt()) +
         " drawn or not, from " + DateText(state, from) + " to " +
         DateText(state, report["TrendLast"].toInt()) + ": the trend ends at " +
         (end > 0 ? "+" : "") + Number(end) + " (up " + Number(steps.rise) +
         " for each draw that holds it, down " + Number(steps.fall) + " for each that does not).";
}

std::string Entry(const AppState& state) {
  const std::vector<std::string> filled = Numbers(state.EntrySlots.Numbers());
  const std::string date = DateText(state, state.Selection.SelectedDraw);
  const std::string numbers =
      filled.empty() ? std::string("no numbers selected") : "numbers " + List(filled) + " selected";
  return "entry for " + date + ": " + numbers + "; data is " +
         (state.EntryValid ? "valid and can be saved." : "invalid and can't be saved.");
}

}  // namespace

std::string DescribeView(const AppState& state, int viewState, std::string_view title) {
  using namespace ViewId;
  const QJsonObject report = ViewReport(state, viewState);
  const std::string name(title);
  switch (viewState) {
    case FrequencyAnalyzer:
      return name + ", " + PastDraws(state, std::clamp<int>(state.WindowChoice, 1, 5)) + ": " +
             CountsInWords(state, report["NumberCounts"].toArray(), 1, 0, "was drawn");
    case RegressionAnalyzer:
      return name + ", " + Regression(state, report);
    case ConjunctionAnalyzer:
      return name + ", number " + Number(Tested(state)) + ", " +
             PastDraws(state, std::clamp<int>(state.WindowChoice, 1, 5)) + ": drawn " +
             Times(report["DrawnCount"].toInt()) + "; " +
             CountsInWords(state, report["ConjunctionCounts"].toArray(), 1, Tested(state),
                           "was drawn with it");
    case OverdueChart:
      return name + ", " + Overdue(state, report);
    case ChartSelectDate:
    case EntrySelectDate:
    case TrendSelectDate:
      return name + ": " + SelectedDraw(state);
    case Patterns:
      return name + ", " + PatternsInWords(state);
    case SkippingTable:
      return name + ", " + Skipping(state, report);
    case RandomNumbers:
      return name + ": " + List(ViewFigures(state, viewState).rows.front()) + ".";
    case FrequencyChart:
      return name + " from " + DateText(state, 0) + " to " +
             DateText(state, state.Selection.SelectedDraw) + ": " +
             CountsInWords(state, report["NumberCounts"].toArray(), 1, 0, "was drawn");
    case TrendGraph:
      return name + ", " + Trend(state, report);
    case DataEntry:
      return name + ", " + Entry(state);
    default:
      return name + ", the main window: its buttons open the ten views of the draw history of " +
             Number(state.History.DrawCount) + " draws, " + DateText(state, 0) + " to " +
             DateText(state, state.History.DrawCount - 1) + ".";
  }
}
