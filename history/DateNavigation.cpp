#include "history/DateNavigation.h"

#include <array>
#include <cstdint>

namespace {

constexpr int FrequencyChartSelect = 5;
constexpr int DataEntrySelect = 7;
constexpr int TrendGraphSelect = 8;

// The data-entry path covers RecentDraws rows 1..201: the 200 most recent
// draws and the one after them.
constexpr int FirstRow = 1;
constexpr int LastEnteredRow = 200;
constexpr int NextRow = 201;

// The chart and graph paths reach the last draw of the history, so a draw
// saved a moment ago can be charted at once.
int ChartPathBound(int drawCount) {
  return drawCount;
}

struct Step {
  int command;
  int draws;
};

constexpr std::array<Step, 4> GoBackMenu{{{301, 100}, {302, 200}, {303, 500}, {304, 1000}}};
constexpr std::array<Step, 4> GoForwardMenu{{{401, 100}, {402, 200}, {403, 500}, {404, 1000}}};

constexpr int OneBack = 1021;
constexpr int OneAhead = 1022;
constexpr int EightBack = 1023;
constexpr int EightAhead = 1024;
constexpr int FirstEntered = 1025;
constexpr int LastEntered = 1026;

int MenuSteps(const std::array<Step, 4>& menu, int command) {
  for (const Step& step : menu)
    if (step.command == command) return step.draws;
  return 0;
}

// Views 5 and 8: SelectedDraw moves within 0..SelectedRow - 1.
bool NavigateArchive(DateSelection& s, int command) {
  const int draw = s.SelectedDraw;
  const int last = s.SelectedRow - 1;
  int next = draw;
  if (command == OneBack) {
    if (draw > 0) next = draw - 1;
  } else if (command == OneAhead) {
    if (draw < last) next = draw + 1;
  } else if (command == EightBack) {
    next = draw > 7 ? draw - 8 : 0;
  } else if (command == EightAhead) {
    next = draw < s.SelectedRow - 8 ? draw + 8 : last;
  } else if (command == FirstEntered) {
    next = 0;
  } else if (command == LastEntered) {
    next = last;
  } else if (int back = MenuSteps(GoBackMenu, command); back > 0) {
    next = draw > back - 1 ? draw - back : 0;
  } else if (int ahead = MenuSteps(GoForwardMenu, command); ahead > 0) {
    next = draw < s.SelectedRow - ahead ? draw + ahead : last;
  } else {
    return false;
  }
  s.SelectedDraw = static_cast<std::int16_t>(next);
  return true;
}

// View 7: SelectedRow moves within rows 1..201 and SelectedDraw follows it,
// so SelectedDraw - SelectedRow stays EntryDrawCount - 201.
bool NavigateEntryRows(DateSelection& s, int command) {
  int row = s.SelectedRow;
  if (command == OneBack) {
    if (row > FirstRow) --row;
  } else if (command == OneAhead) {
    if (row < NextRow) ++row;
  } else if (command == EightBack) {
    row = row > 8 ? row - 8 : FirstRow;
  } else if (command == EightAhead) {
    row = row < 194 ? row + 8 : NextRow;
  } else if (command == LastEntered) {
    row = LastEnteredRow;
  } else {
    // No "First Entered Draw" button and no "Go" menus in this view.
    return false;
  }
  s.SelectedRow = static_cast<std::int16_t>(row);
  s.SelectedDraw = static_cast<std::int16_t>(s.EntryDrawCount - NextRow + row);
  return true;
}

}  // namespace

DateSelection InitialSelection(int viewState, int drawCount) {
  DateSelection s;
  switch (viewState) {
    case FrequencyChartSelect:
      s.SelectedRow = static_cast<std::int16_t>(ChartPathBound(drawCount));
      s.SelectedDraw = static_cast<std::int16_t>(s.SelectedRow - 1);
      break;
    case TrendGraphSelect:
      s.SelectedRow = static_cast<std::int16_t>(ChartPathBound(drawCount));
      s.SelectedDraw = 0;
      break;
    case DataEntrySelect:
      s.SelectedRow = LastEnteredRow;
      s.EntryDrawCount = static_cast<std::int16_t>(drawCount);
      s.SelectedDraw = static_cast<std::int16_t>(drawCount - 1);
      break;
    default:
      break;
  }
  return s;
}

bool NavigateSelection(DateSelection& selection, int command, int viewState) {
  if (viewState == DataEntrySelect) return NavigateEntryRows(selection, command);
  if (viewState == FrequencyChartSelect || viewState == TrendGraphSelect)
    return NavigateArchive(selection, command);
  return false;
}
