#include "views/SkippingHabitView.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analysis/SkipCounts.h"
#include "app/Commands.h"
#include "app/ViewId.h"
#include "app/ViewMenu.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "window/Palette.h"
#include "window/Primitives.h"

namespace {

constexpr ButtonLayout ViewButtons[] = {
    {Command::NumberDown, "Number DN", 7, 395, 208, 40},
    {Command::NumberUp, "Number UP", 215, 395, 208, 40},
    {Command::ExitView, "Exit", 423, 395, 209, 40},
};

struct PlacedLine {
  int x1, y1, x2, y2;
};

// The red rules around the table and under its header row and column.
constexpr PlacedLine TableRules[] = {
    {98, 32, 539, 32}, {98, 62, 539, 62},   {98, 363, 539, 363},
    {98, 35, 98, 363}, {138, 35, 138, 363}, {539, 35, 539, 363},
};

// Headings by WindowChoice 1..6 (index 0 unused). Their blanks cover whatever
// longer heading stood there before.
constexpr std::array<std::string_view, 7> Headings{
    "",
    "        Past 200 Draws                  ",
    "        Past 100 Draws                  ",
    "         Past 50 Draws                   ",
    "         Past 25 Draws                   ",
    "         Past 10 Draws                   ",
    "  Draws since October 28, 1994",
};
constexpr int EveryDrawChoice = 6;

// The heading of a window the history is shorter than says how many draws it
// counts; every draw is counted since the history's own first.
std::string HeadingOf(const DrawHistory& history, int choice) {
  if (choice == EveryDrawChoice) {
    if (IsLittleLotto(GameOf(history)) && history.Origin == 0) return std::string(Headings[choice]);
    const DrawDate first = DateOfArchiveDraw(history, 0);
    return "  Draws since " + std::string(MonthName(first.month)) + " " +
           std::to_string(first.day) + ", " + std::to_string(first.year);
  }
  const int draws = DrawsInWindow(history, WindowSize[choice]);
  if (draws == WindowSize[choice]) return std::string(Headings[choice]);
  return "         Past " + std::to_string(draws) + (draws == 1 ? " Draw" : " Draws") +
         " (all there are)";
}

constexpr int CellX(int column) {
  return 40 * column + 147;
}
constexpr int CellY(int row) {
  return 30 * row + 70;
}

}  // namespace

SkippingHabitView::SkippingHabitView(AnalyzerWindow& parent, const std::string& title)
    : AnalyzerWindow(parent, title) {
  State().ViewState = ViewId::SkippingTable;
  AddButtons(ViewButtons);
  State().WindowChoice = 1;
  SetMenu(ViewMenu("menu9", State().History));
}

void SkippingHabitView::Paint(DeviceContext& dc) {
  dc.SetBkColor(Palette::LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Palette::Red);
  dc.SetTextColor(Palette::Black);
  for (int j = 0; j <= 9; ++j) {
    dc.TextOut(40 * j + 156, 40, FormatNumber(j, 0), 1);
    if (j == 0) continue;
    dc.TextOut(111, 30 * j + 70, FormatNumber(10 * j, 0), 2);
    DrawLine(dc, 102, 30 * j + 63, 536, 30 * j + 63, PenStyle::Solid, 2, Palette::Blue);
    DrawLine(dc, 40 * j + 139, 36, 40 * j + 139, 360, PenStyle::Solid, 2, Palette::Blue);
  }
  for (const PlacedLine& l : TableRules)
    DrawLine(dc, l.x1, l.y1, l.x2, l.y2, PenStyle::Solid, 5, Palette::Red);
  dc.SetTextColor(Palette::DarkBlue);
  dc.TextOut(500, 7, "Tested Number:", 14);
  RedrawSkipping();
}

void SkippingHabitView::RedrawSkipping() {
  const auto dc = GetDC();
  dc->SetBkColor(Palette::LightGrey);
  const AppState& state = State();
  const SkipCounts counts =
      CountSkips(state.History, state.TestedNumber, SkipSpan(state.History, state.WindowChoice));

  dc->SetTextColor(Palette::Yellow);
  dc->TextOut(610, 7, FormatNumber(state.TestedNumber, 2) + "  ", 4);

  // Each cell is cleared by its box before its count, so a count that drops to 0 leaves it empty.
  dc->SetTextColor(Palette::Purple);
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c) {
      DrawBox(*dc, CellX(c), CellY(r) + 3, CellX(c) + 25, CellY(r) + 13, 1, Palette::LightGrey);
      const int count = counts[10 * r + c];
      if (count > 0) dc->TextOut(CellX(c), CellY(r), FormatNumber(count, 3), 3);
    }

  dc->SetTextColor(Palette::Blue);
  dc->TextOut(200, 7, "          ", 10);
  const int choice =
      state.WindowChoice >= 1 && state.WindowChoice <= EveryDrawChoice ? state.WindowChoice : 1;
  // A blank of this font is narrower than a letter, so the padded headings alone
  // do not cover the longest one; the field is cleared to its width first.
  const std::string heading = HeadingOf(state.History, choice);
  int headingWidth = 0;
  for (int c = 1; c <= EveryDrawChoice; ++c)
    headingWidth = std::max(headingWidth, dc->TextWidth(HeadingOf(state.History, c)));
  dc->FillRect(Rect{240, 7, 240 + headingWidth, 7 + App().SystemFontHeight()}, Palette::LightGrey);
  dc->TextOut(240, 7, heading, static_cast<int>(heading.size()));
  if (choice == EveryDrawChoice) {
    const std::string drawCount = FormatNumber(state.History.DrawCount, 0);
    dc->SetTextColor(Palette::Yellow);
    dc->TextOut(200, 7, drawCount, static_cast<int>(drawCount.size()));
  }
}
