#include "app/DateCommands.h"

#include <gtest/gtest.h>

#include "app/Commands.h"

namespace {

TEST(DateCommands, EveryNavigationCommandIsTheStepItNames) {
  struct Case {
    int command;
    DateStep step;
  };
  const Case cases[] = {
      {1021, DateStep::OneDrawBack},      {1022, DateStep::OneDrawAhead},
      {1023, DateStep::EightDrawsBack},   {1024, DateStep::EightDrawsAhead},
      {1025, DateStep::FirstEnteredDraw}, {1026, DateStep::LastEnteredDraw},
      {301, DateStep::GoBack100},         {302, DateStep::GoBack200},
      {303, DateStep::GoBack500},         {304, DateStep::GoBack1000},
      {401, DateStep::GoForward100},      {402, DateStep::GoForward200},
      {403, DateStep::GoForward500},      {404, DateStep::GoForward1000},
  };
  for (const Case& c : cases) EXPECT_EQ(DateStepOf(c.command), c.step) << "command " << c.command;
  for (int command : {Command::OpenSecondLevel, Command::ExitView, 300, 305, 400, 405, 1027})
    EXPECT_EQ(DateStepOf(command), std::nullopt) << "command " << command;
}

TEST(DateCommands, EachSelectDateViewOpensItsPath) {
  EXPECT_EQ(SelectionStartOf(5), SelectionStart::LastDraw);
  EXPECT_EQ(SelectionStartOf(7), SelectionStart::LastEnteredDraw);
  EXPECT_EQ(SelectionStartOf(8), SelectionStart::FirstDraw);
  for (int viewState : {0, 1, 4, 6, 9, 10, 11, 12, 13})
    EXPECT_EQ(SelectionStartOf(viewState), std::nullopt) << "view " << viewState;
}

TEST(DateCommands, ACommandMovesTheSelectionOnThePathOfItsView) {
  DateSelection chart = InitialSelection(SelectionStart::LastDraw, 364);
  EXPECT_TRUE(NavigateByCommand(chart, 301, 5));
  EXPECT_EQ(chart.SelectedDraw, 263);
  DateSelection graph = InitialSelection(SelectionStart::FirstDraw, 364);
  EXPECT_TRUE(NavigateByCommand(graph, 404, 8));
  EXPECT_EQ(graph.SelectedDraw, 363);
  DateSelection entry = InitialSelection(SelectionStart::LastEnteredDraw, 364);
  EXPECT_TRUE(NavigateByCommand(entry, 1022, 7));
  EXPECT_EQ(entry.SelectedRow, 201);
  EXPECT_EQ(entry.SelectedDraw, 364);
}

TEST(DateCommands, LeavesTheSelectionAloneForCommandsAViewDoesNotHave) {
  struct Unhandled {
    int viewState;
    int command;
  };
  const Unhandled cases[] = {{7, 1025}, {7, 301}, {7, 304}, {7, 401},  {7, 404},   {5, 1020},
                             {8, 1013}, {5, 305}, {8, 405}, {1, 1021}, {11, 1022}, {0, 301}};
  for (const Unhandled& c : cases) {
    // Row 57 of the data-entry path, or draw 57 of the chart path.
    DateSelection s;
    s.SelectedDraw = c.viewState == 7 ? 220 : 57;
    s.SelectedRow = c.viewState == 7 ? 57 : 364;
    s.EntryDrawCount = c.viewState == 7 ? 364 : 0;
    const DateSelection before = s;
    EXPECT_FALSE(NavigateByCommand(s, c.command, c.viewState))
        << "view " << c.viewState << " command " << c.command;
    EXPECT_EQ(s.SelectedDraw, before.SelectedDraw);
    EXPECT_EQ(s.SelectedRow, before.SelectedRow);
    EXPECT_EQ(s.EntryDrawCount, before.EntryDrawCount);
  }
}

}  // namespace
