#include "history/DateNavigation.h"

#include <algorithm>
#include <cstdint>

namespace {

// The data-entry path covers RecentDraws rows 1..201: the 200 most recent
// draws and the one after them.
constexpr int FirstRow = 1;
constexpr int LastEnteredRow = 200;
constexpr int NextRow = 201;

// The rows the data-entry path may select: none before the history's first
// draw (a shorter history leaves those rows empty), and the next drawing only
// while the calendar holds one.
struct EntryRows {
  int first;
  int last;
};

EntryRows EntryRowsOf(const DateSelection& s, int maximumDraws) {
  return {std::max(FirstRow, NextRow - s.EntryDrawCount),
          s.EntryDrawCount < maximumDraws ? NextRow : LastEnteredRow};
}

// How many draws a step of the "Go Back" or "Go Forward" menu moves.
int MenuStepDraws(DateStep step) {
  switch (step) {
    case DateStep::GoBack100:
    case DateStep::GoForward100:
      return 100;
    case DateStep::GoBack200:
    case DateStep::GoForward200:
      return 200;
    case DateStep::GoBack500:
    case DateStep::GoForward500:
      return 500;
    case DateStep::GoBack1000:
    case DateStep::GoForward1000:
      return 1000;
    default:
      return 0;
  }
}

// The chart and graph path: SelectedDraw moves within 0..SelectedRow - 1.
bool NavigateArchive(DateSelection& s, DateStep step) {
  const int draw = s.SelectedDraw;
  const int last = s.SelectedRow - 1;
  int next = draw;
  switch (step) {
    case DateStep::OneDrawBack:
      if (draw > 0) next = draw - 1;
      break;
    case DateStep::OneDrawAhead:
      if (draw < last) next = draw + 1;
      break;
    case DateStep::EightDrawsBack:
      next = draw > 7 ? draw - 8 : 0;
      break;
    case DateStep::EightDrawsAhead:
      next = draw < s.SelectedRow - 8 ? draw + 8 : last;
      break;
    case DateStep::FirstEnteredDraw:
      next = 0;
      break;
    case DateStep::LastEnteredDraw:
      next = last;
      break;
    case DateStep::GoBack100:
    case DateStep::GoBack200:
    case DateStep::GoBack500:
    case DateStep::GoBack1000: {
      const int back = MenuStepDraws(step);
      next = draw > back - 1 ? draw - back : 0;
      break;
    }
    case DateStep::GoForward100:
    case DateStep::GoForward200:
    case DateStep::GoForward500:
    case DateStep::GoForward1000: {
      const int ahead = MenuStepDraws(step);
      next = draw < s.SelectedRow - ahead ? draw + ahead : last;
      break;
    }
  }
  s.SelectedDraw = next;
  return true;
}

// The data-entry path: SelectedRow moves within rows 1..201 and SelectedDraw
// follows it, so SelectedDraw - SelectedRow stays EntryDrawCount - 201.
bool NavigateEntryRows(DateSelection& s, DateStep step, int maximumDraws) {
  const EntryRows rows = EntryRowsOf(s, maximumDraws);
  int row = s.SelectedRow;
  switch (step) {
    case DateStep::OneDrawBack:
      if (row > rows.first) --row;
      break;
    case DateStep::OneDrawAhead:
      if (row < rows.last) ++row;
      break;
    case DateStep::EightDrawsBack:
      row = row > rows.first + 7 ? row - 8 : rows.first;
      break;
    case DateStep::EightDrawsAhead:
      row = row < rows.last - 7 ? row + 8 : rows.last;
      break;
    case DateStep::LastEnteredDraw:
      row = LastEnteredRow;
      break;
    default:
      // No "First Entered Draw" button and no "Go" menus on this path.
      return false;
  }
  s.SelectedRow = row;
  s.SelectedDraw = s.EntryDrawCount - NextRow + row;
  return true;
}

}  // namespace

SelectionPath PathOf(SelectionStart start) {
  return start == SelectionStart::LastEnteredDraw ? SelectionPath::DataEntry
                                                  : SelectionPath::ChartOrGraph;
}

DateSelection InitialSelection(SelectionStart start, int drawCount) {
  DateSelection s;
  // The chart and graph paths reach the last draw of the history, so a draw
  // saved a moment ago can be charted at once.
  switch (start) {
    case SelectionStart::LastDraw:
      s.SelectedRow = drawCount;
      s.SelectedDraw = s.SelectedRow - 1;
      break;
    case SelectionStart::FirstDraw:
      s.SelectedRow = drawCount;
      s.SelectedDraw = 0;
      break;
    case SelectionStart::LastEnteredDraw:
      s.SelectedRow = LastEnteredRow;
      s.EntryDrawCount = drawCount;
      s.SelectedDraw = drawCount - 1;
      break;
  }
  return s;
}

bool NavigateSelection(DateSelection& selection, DateStep step, SelectionPath path,
                       int maximumDraws) {
  switch (path) {
    case SelectionPath::DataEntry:
      return NavigateEntryRows(selection, step, maximumDraws);
    case SelectionPath::ChartOrGraph:
      return NavigateArchive(selection, step);
  }
  return false;
}
