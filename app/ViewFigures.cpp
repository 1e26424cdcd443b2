#include "app/ViewFigures.h"

#include <algorithm>
#include <array>

#include <QJsonArray>
#include <QLocale>
#include <QString>

#include "app/AppState.h"
#include "app/ReportJson.h"
#include "history/DrawCalendar.h"
#include "store/HistoryFile.h"

namespace {

using namespace ViewId;

constexpr int EveryDrawChoice = 6;

int ClampedWindow(const AppState& state, int highest = 5) {
  return std::clamp<int>(state.WindowChoice, 1, highest);
}

int LastDraw(const AppState& state) {
  return state.History.DrawCount - 1;
}

ReportInput InputOf(const AppState& state) {
  ReportInput input;
  input.history = &state.History;
  input.number = std::clamp<int>(state.TestedNumber, 1, 30);
  input.window = ClampedWindow(state);
  input.index = state.Selection.SelectedDraw;
  input.to = std::clamp<int>(state.Selection.SelectedDraw, 0, LastDraw(state));
  input.from = input.to;
  return input;
}

std::string Number(int value) {
  return std::to_string(value);
}

std::vector<std::string> Cells(std::initializer_list<std::string> cells) {
  return std::vector<std::string>(cells);
}

// The 30 numbers with one figure each, `figures` indexed from `first` for number 1.
FigureTable PerNumber(std::string heading, const QJsonArray& figures, int first, int leaveOut = 0) {
  FigureTable table{{"Number", std::move(heading)}, {}};
  for (int n = 1; n <= 30; ++n)
    if (n != leaveOut) table.rows.push_back(Cells({Number(n), FigureText(figures[n - 1 + first])}));
  return table;
}

std::string PastDraws(int window) {
  return "the past " + Number(WindowSize[static_cast<std::size_t>(window)]) + " draws";
}

// The five numbers of a draw as cells; nothing for a drawing not entered yet.
std::vector<std::string> NumberCells(std::span<const std::uint8_t> numbers) {
  std::vector<std::string> cells;
  for (const std::uint8_t n : numbers) cells.push_back(n == 0 ? "" : Number(n));
  return cells;
}

const std::vector<std::string> NumberHeads{"N1", "N2", "N3", "N4", "N5"};

FigureTable SelectedDrawTable(const AppState& state) {
  const int index = state.Selection.SelectedDraw;
  const auto& archive = state.History.DrawArchive;
  const Draw none = EmptyDrawOf(state.History);
  const std::span<const std::uint8_t> numbers =
      (index >= 0 && index < static_cast<int>(archive.size()) ? archive[index] : none).Numbers();
  FigureTable table{{"Index", "Date"}, {}};
  table.header.insert(table.header.end(), NumberHeads.begin(), NumberHeads.end());
  std::vector<std::string> row{Number(index), DateText(index)};
  for (std::string& cell : NumberCells(numbers)) row.push_back(std::move(cell));
  table.rows.push_back(std::move(row));
  return table;
}

// The draws themselves: the grid shows where each number was drawn.
FigureTable PatternsTable(const AppState& state) {
  const int tested = InputOf(state).number;
  FigureTable table{{"Index", "Date"}, {}};
  table.header.insert(table.header.end(), NumberHeads.begin(), NumberHeads.end());
  table.header.push_back("Holds " + Number(tested));
  for (int row = 1; row <= RecentRows; ++row) {
    const int index = ArchiveIndexOfRow(state.History, row);
    const Draw& draw = state.History.RecentDraws[row];
    std::vector<std::string> cells{Number(index), DateText(index)};
    for (std::string& cell : NumberCells(draw.Numbers())) cells.push_back(std::move(cell));
    cells.push_back(draw.Contains(tested) ? "1" : "0");
    table.rows.push_back(std::move(cells));
  }
  return table;
}

FigureTable RegressionTable(const QJsonObject& report) {
  FigureTable table{{"Past draws", "Regression factor", "Correlation", "Frequency"}, {}};
  for (const QJsonValue& value : report["windows"].toArray()) {
    const QJsonObject w = value.toObject();
    table.rows.push_back(Cells({Number(WindowSize[static_cast<std::size_t>(w["window"].toInt())]),
                                FigureText(w["RegressionFactor"]), FigureText(w["Correlation"]),
                                FigureText(w["HitRate"])}));
  }
  return table;
}

FigureTable SkipTable(const QJsonObject& report) {
  FigureTable table{{"Draws skipped", "Times"}, {}};
  const QJsonArray counts = report["SkipCounts"].toArray();
  for (int g = 0; g < counts.size(); ++g)
    table.rows.push_back(Cells(
        {g + 1 == counts.size() ? Number(g) + " or more" : Number(g), FigureText(counts[g])}));
  return table;
}

FigureTable TrendTable(const AppState& state, const QJsonObject& report) {
  const ReportInput input = InputOf(state);
  FigureTable table{{"Index", "Date", "Trend of " + Number(input.number)}, {}};
  const QJsonArray series = report["TrendSeries"].toArray();
  for (int i = 0; i < series.size(); ++i)
    table.rows.push_back(
        Cells({Number(input.from + i), DateText(input.from + i), FigureText(series[i])}));
  return table;
}

FigureTable EntryTable(const AppState& state) {
  FigureTable table{{"Date"}, {}};
  table.header.insert(table.header.end(), NumberHeads.begin(), NumberHeads.end());
  table.header.push_back("Valid");
  std::vector<std::string> row{DateText(state.Selection.SelectedDraw)};
  for (std::string& cell : NumberCells(state.EntrySlots.Numbers())) row.push_back(std::move(cell));
  row.push_back(state.EntryValid ? "yes" : "no");
  table.rows.push_back(std::move(row));
  return table;
}

FigureTable RandomTable(const AppState& state) {
  NumberSet set = state.RandomSet;
  std::sort(set.begin(), set.end());
  return FigureTable{NumberHeads, {NumberCells(set)}};
}

std::string IsoDate(int index) {
  return IsoDateOfDraw(index);
}

std::string Range(int first, int last) {
  return DateText(first) + " to " + DateText(last);
}

std::string WindowCovered(const AppState& state, int window) {
  const int first = ArchiveIndexOfRow(state.History, WindowStart[static_cast<std::size_t>(window)]);
  return "Past " + Number(WindowSize[static_cast<std::size_t>(window)]) +
         " draws: " + Range(std::max(first, 0), LastDraw(state));
}

}  // namespace

std::string DateText(int drawIndex) {
  std::string text = DateTextOf(DateOfDraw(drawIndex));
  // A one-digit day keeps a blank before it for the calendar's columns.
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return text;
}

QJsonObject ViewReport(const AppState& state, int viewState) {
  ReportInput input = InputOf(state);
  switch (viewState) {
    case FrequencyAnalyzer:
      return FrequencyReport(input);
    case RegressionAnalyzer:
      return RegressionReport(input);
    case ConjunctionAnalyzer:
      return ConjunctionReport(input);
    case OverdueChart:
      return OverdueReport(input);
    case SkippingTable:
      input.window = ClampedWindow(state, EveryDrawChoice);
      return SkipsReport(input);
    case FrequencyChart:
      return ArchiveFrequencyReport(input);
    case TrendGraph:
      return TrendReport(input);
    default:
      return {};
  }
}

FigureTable ViewFigures(const AppState& state, int viewState) {
  const QJsonObject report = ViewReport(state, viewState);
  const ReportInput input = InputOf(state);
  switch (viewState) {
    case FrequencyAnalyzer:
      return PerNumber("Times drawn in " + PastDraws(input.window),
                       report["NumberCounts"].toArray(), 1);
    case RegressionAnalyzer:
      return RegressionTable(report);
    case ConjunctionAnalyzer:
      return PerNumber(
          "Times drawn with " + Number(input.number) + " in " + PastDraws(input.window),
          report["ConjunctionCounts"].toArray(), 1, input.number);
    case OverdueChart:
      return PerNumber("Overdue rating", report["OverdueScores"].toArray(), 0);
    case ChartSelectDate:
    case EntrySelectDate:
    case TrendSelectDate:
      return SelectedDrawTable(state);
    case Patterns:
      return PatternsTable(state);
    case SkippingTable:
      return SkipTable(report);
    case RandomNumbers:
      return RandomTable(state);
    case FrequencyChart:
      return PerNumber("Times drawn from " + Range(0, input.to), report["NumberCounts"].toArray(),
                       1);
    case TrendGraph:
      return TrendTable(state, report);
    case DataEntry:
      return EntryTable(state);
    default:
      return {};
  }
}

std::string TabSeparated(const FigureTable& table) {
  std::string text;
  auto line = [&text](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += '\t';
      text += cells[i];
    }
    text += '\n';
  };
  if (table.IsEmpty()) return text;
  line(table.header);
  for (const auto& row : table.rows) line(row);
  return text;
}

std::string FigureText(const QJsonValue& value) {
  if (value.isDouble())
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest).toStdString();
  if (value.isBool()) return value.toBool() ? "true" : "false";
  if (value.isString()) return value.toString().toStdString();
  return {};
}

std::string PictureFileName(const AppState& state, int viewState) {
  const ReportInput input = InputOf(state);
  const std::string number = Number(input.number);
  const std::string window = Number(WindowSize[static_cast<std::size_t>(input.window)]);
  std::string name;
  switch (viewState) {
    case FrequencyAnalyzer:
      name = "frequency-" + window;
      break;
    case RegressionAnalyzer:
      name = "regression-" + number;
      break;
    case ConjunctionAnalyzer:
      name = "conjunction-" + number + "-" + window;
      break;
    case OverdueChart:
      name = "overdue";
      break;
    case ChartSelectDate:
      name = "chart-date-" + IsoDate(input.index);
      break;
    case Patterns:
      name = "patterns-" + number;
      break;
    case EntrySelectDate:
      name = "entry-date-" + IsoDate(input.index);
      break;
    case TrendSelectDate:
      name = "trend-date-" + IsoDate(input.index);
      break;
    case SkippingTable:
      name =
          "skips-" + number + "-" +
          (ClampedWindow(state, EveryDrawChoice) == EveryDrawChoice ? std::string("all") : window);
      break;
    case RandomNumbers:
      name = "random";
      break;
    case FrequencyChart:
      name = "frequency-chart-" + IsoDate(input.to);
      break;
    case TrendGraph:
      name = "trend-" + number + "-" + IsoDate(input.from);
      break;
    case DataEntry:
      name = "entry-" + IsoDate(input.index);
      break;
    default:
      break;
  }
  return name.empty() ? "drawlens.png" : "drawlens-" + name + ".png";
}

std::string DrawsCovered(const AppState& state, int viewState) {
  const ReportInput input = InputOf(state);
  switch (viewState) {
    case FrequencyAnalyzer:
    case ConjunctionAnalyzer:
      return WindowCovered(state, input.window);
    case RegressionAnalyzer:
    case OverdueChart:
    case Patterns:
      return WindowCovered(state, 1);
    case SkippingTable:
      if (ClampedWindow(state, EveryDrawChoice) == EveryDrawChoice)
        return "Every draw: " + Range(0, LastDraw(state));
      return WindowCovered(state, input.window);
    case ChartSelectDate:
    case EntrySelectDate:
    case TrendSelectDate:
      return "Selected draw: " + DateText(input.index);
    case FrequencyChart:
      return Range(0, input.to);
    case TrendGraph:
      return Range(input.from, ViewReport(state, TrendGraph)["TrendLast"].toInt());
    case DataEntry:
      return "Entry for " + DateText(input.index);
    case RandomNumbers:
      return "A random pick";
    default:
      return Number(state.History.DrawCount) + " draws: " + Range(0, LastDraw(state));
  }
}
