#include "app/ViewFigures.h"

#include <algorithm>
#include <array>
#include <cctype>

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
  input.number = std::clamp<int>(state.TestedNumber, 1, GameOf(state.History).of);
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

// The game's numbers 1..N with one figure each, `figures` indexed from `first` for number 1.
FigureTable PerNumber(const AppState& state, std::string heading, const QJsonArray& figures,
                      int first, int leaveOut = 0) {
  FigureTable table{{"Number", std::move(heading)}, {}};
  const int highest = GameOf(state.History).of;
  for (int n = 1; n <= highest; ++n)
    if (n != leaveOut) table.rows.push_back(Cells({Number(n), FigureText(figures[n - 1 + first])}));
  return table;
}

// The draws a window holds: its size, or all there are in a shorter history.
int DrawsOf(const AppState& state, int window) {
  return DrawsInWindow(state.History, WindowSize[static_cast<std::size_t>(window)]);
}

std::string PastDraws(const AppState& state, int window) {
  return "the past " + Number(DrawsOf(state, window)) + " draws";
}

// The numbers of a draw as cells, then its bonus numbers for a game with a bonus;
// nothing for a drawing not entered yet.
std::vector<std::string> NumberCells(std::span<const std::uint8_t> numbers,
                                     std::span<const std::uint8_t> bonus = {}) {
  std::vector<std::string> cells;
  for (const std::uint8_t n : numbers) cells.push_back(n == 0 ? "" : Number(n));
  for (const std::uint8_t n : bonus) cells.push_back(n == 0 ? "" : Number(n));
  return cells;
}

// "N1".."Nk", then "B1".."Bb" for a game with a bonus.
std::vector<std::string> NumberHeadsOf(const AppState& state, bool withBonus = true) {
  const Game& game = GameOf(state.History);
  std::vector<std::string> heads;
  for (int k = 1; k <= game.numbers; ++k) heads.push_back("N" + Number(k));
  if (withBonus)
    for (int b = 1; b <= game.bonusNumbers; ++b) heads.push_back("B" + Number(b));
  return heads;
}

std::string DateText(const AppState& state, int index) {
  return DateText(state.History, index);
}

FigureTable SelectedDrawTable(const AppState& state) {
  const int index = state.Selection.SelectedDraw;
  const auto& archive = state.History.DrawArchive;
  const Draw none = EmptyDrawOf(state.History);
  const Draw& draw = index >= 0 && index < static_cast<int>(archive.size()) ? archive[index] : none;
  FigureTable table{{"Index", "Date"}, {}};
  const std::vector<std::string> heads = NumberHeadsOf(state);
  table.header.insert(table.header.end(), heads.begin(), heads.end());
  std::vector<std::string> row{Number(index), DateText(state, index)};
  for (std::string& cell : NumberCells(draw.Numbers(), draw.Bonus()))
    row.push_back(std::move(cell));
  table.rows.push_back(std::move(row));
  return table;
}

// The draws themselves: the grid shows where each number was drawn.
FigureTable PatternsTable(const AppState& state) {
  const int tested = InputOf(state).number;
  FigureTable table{{"Index", "Date"}, {}};
  const std::vector<std::string> heads = NumberHeadsOf(state);
  table.header.insert(table.header.end(), heads.begin(), heads.end());
  table.header.push_back("Holds " + Number(tested));
  for (int row = 1; row <= RecentRows; ++row) {
    const int index = ArchiveIndexOfRow(state.History, row);
    // Rows before a short history's first draw hold no drawing.
    if (index < 0) continue;
    const Draw& draw = state.History.RecentDraws[row];
    std::vector<std::string> cells{Number(index), DateText(state, index)};
    for (std::string& cell : NumberCells(draw.Numbers(), draw.Bonus()))
      cells.push_back(std::move(cell));
    cells.push_back(draw.Contains(tested) ? "1" : "0");
    table.rows.push_back(std::move(cells));
  }
  return table;
}

FigureTable RegressionTable(const AppState& state, const QJsonObject& report) {
  FigureTable table{{"Past draws", "Regression factor", "Correlation", "Frequency"}, {}};
  for (const QJsonValue& value : report["windows"].toArray()) {
    const QJsonObject w = value.toObject();
    table.rows.push_back(
        Cells({Number(DrawsOf(state, w["window"].toInt())), FigureText(w["RegressionFactor"]),
               FigureText(w["Correlation"]), FigureText(w["HitRate"])}));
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
        Cells({Number(input.from + i), DateText(state, input.from + i), FigureText(series[i])}));
  return table;
}

FigureTable EntryTable(const AppState& state) {
  FigureTable table{{"Date"}, {}};
  const std::vector<std::string> heads = NumberHeadsOf(state);
  table.header.insert(table.header.end(), heads.begin(), heads.end());
  table.header.push_back("Valid");
  std::vector<std::string> row{DateText(state, state.Selection.SelectedDraw)};
  for (std::string& cell : NumberCells(state.EntrySlots.Numbers(), state.EntrySlots.Bonus()))
    row.push_back(std::move(cell));
  row.push_back(state.EntryValid ? "yes" : "no");
  table.rows.push_back(std::move(row));
  return table;
}

FigureTable RandomTable(const AppState& state) {
  NumberSet set = state.RandomSet;
  std::sort(set.begin(), set.end());
  const bool withBonus = set.bonusCount > 0;
  return FigureTable{NumberHeadsOf(state, withBonus),
                     {NumberCells({set.begin(), set.size()}, set.Bonus())}};
}

// "YYYY-MM-DD", with the drawing's name for a game drawn more than once a day.
std::string IsoDate(const AppState& state, int index) {
  std::string text = IsoDateOfArchiveDraw(state.History, index);
  const auto& calendar = state.History.Calendar;
  const int at = state.History.Origin + index;
  if (calendar && at >= 0 && at < calendar->Count() && !calendar->DrawingName(at).empty()) {
    std::string name = calendar->DrawingName(at);
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    text += "-" + name;
  }
  return text;
}

std::string Range(const AppState& state, int first, int last) {
  return DateText(state, first) + " to " + DateText(state, last);
}

std::string WindowCovered(const AppState& state, int window) {
  const int first = ArchiveIndexOfRow(state.History, WindowStart[static_cast<std::size_t>(window)]);
  return "Past " + Number(DrawsOf(state, window)) +
         " draws: " + Range(state, std::max(first, 0), LastDraw(state));
}

}  // namespace

std::string DateText(int drawIndex) {
  std::string text = DateTextOf(DateOfDraw(drawIndex));
  // A one-digit day keeps a blank before it for the calendar's columns.
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  return text;
}

std::string DateText(const DrawHistory& history, int drawIndex) {
  if (!history.Calendar && history.Origin == 0) return DateText(drawIndex);
  std::string text = DateTextOf(DateOfArchiveDraw(history, drawIndex));
  const std::size_t doubled = text.find("  ");
  if (doubled != std::string::npos) text.erase(doubled, 1);
  const int at = history.Origin + drawIndex;
  if (history.Calendar && at >= 0 && at < history.Calendar->Count() &&
      !history.Calendar->DrawingName(at).empty())
    text += " " + history.Calendar->DrawingName(at);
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
      return PerNumber(state, "Times drawn in " + PastDraws(state, input.window),
                       report["NumberCounts"].toArray(), 1);
    case RegressionAnalyzer:
      return RegressionTable(state, report);
    case ConjunctionAnalyzer:
      return PerNumber(
          state,
          "Times drawn with " + Number(input.number) + " in " + PastDraws(state, input.window),
          report["ConjunctionCounts"].toArray(), 1, input.number);
    case OverdueChart:
      return PerNumber(state, "Overdue rating", report["OverdueScores"].toArray(), 0);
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
      return PerNumber(state, "Times drawn from " + Range(state, 0, input.to),
                       report["NumberCounts"].toArray(), 1);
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
      name = "chart-date-" + IsoDate(state, input.index);
      break;
    case Patterns:
      name = "patterns-" + number;
      break;
    case EntrySelectDate:
      name = "entry-date-" + IsoDate(state, input.index);
      break;
    case TrendSelectDate:
      name = "trend-date-" + IsoDate(state, input.index);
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
      name = "frequency-chart-" + IsoDate(state, input.to);
      break;
    case TrendGraph:
      name = "trend-" + number + "-" + IsoDate(state, input.from);
      break;
    case DataEntry:
      name = "entry-" + IsoDate(state, input.index);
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
        return "Every draw: " + Range(state, 0, LastDraw(state));
      return WindowCovered(state, input.window);
    case ChartSelectDate:
    case EntrySelectDate:
    case TrendSelectDate:
      return "Selected draw: " + DateText(state, input.index);
    case FrequencyChart:
      return Range(state, 0, input.to);
    case TrendGraph:
      return Range(state, input.from, ViewReport(state, TrendGraph)["TrendLast"].toInt());
    case DataEntry:
      return "Entry for " + DateText(state, input.index);
    case RandomNumbers:
      return "A random pick";
    default:
      return Number(state.History.DrawCount) + " draws: " + Range(state, 0, LastDraw(state));
  }
}
