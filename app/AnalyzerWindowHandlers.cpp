#include "app/AnalyzerWindow.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/RandomSet.h"
#include "app/ChartArea.h"
#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/DateCommands.h"
#include "app/DrawingsWindow.h"
#include "app/GameMenu.h"
#include "app/KeyBindings.h"
#include "app/PictureCommands.h"
#include "app/ProgramClose.h"
#include "app/ToolCommands.h"
#include "app/ViewCommands.h"
#include "app/ViewId.h"

// The handler table every window shares: the main window's buttons and menu,
// and every command a view has in common with the others.
namespace {

struct HelpDialog {
  int command;
  std::string_view dialog;
};
constexpr HelpDialog HelpDialogs[] = {
    {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},
    {113, "DIALOG_5"},   {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"}, {114, "DIALOG_6"},
    {115, "DIALOG_7"},   {1151, "DIALOG_7a"}, {1152, "DIALOG_7b"}, {116, "DIALOG_8"},
    {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},   {118, "DIALOG_0"},
};

AnalyzerWindow& Analyzer(Window& window) {
  return static_cast<AnalyzerWindow&>(window);
}
AppState& StateOf(Window& window) {
  return Analyzer(window).State();
}
AnalyzerApp& AppOf(Window& window) {
  return Analyzer(window).App();
}

// Button clicks, menu commands and internal commands share one command number
// space; the message number says how the command arrived.
int ButtonId(const Message& m) {
  return m.number - ButtonMessage(0);
}
int CommandId(const Message& m) {
  return m.number - CommandMessage(0);
}

void Refresh(Window& window) {
  if (StateOf(window).ViewState == ViewId::SkippingTable)
    AppOf(window).SendCommand(Command::RedrawSkipping);
  else
    window.Invalidate(ChartArea);
}

void OpenFirstLevel(Window& window, const Message& m) {
  OpenFirstLevelView(Analyzer(window), ButtonId(m) - Command::FirstViewButton + 1);
}

void ExitProgram(Window& window, const Message&) {
  if (StateOf(window).ViewState != ViewId::MainWindow) return;
  if (Window* main = AppOf(window).MainWindow()) AppOf(window).Close(*main);
}

void ExitFirstLevel(Window& window, const Message&) {
  ExitFirstLevelView(Analyzer(window));
}

// The numbers wrap at the game's largest; one left from another game steps into the game's range.
void NumberDown(Window& window, const Message&) {
  std::int16_t& number = StateOf(window).TestedNumber;
  const int largest = GameOf(StateOf(window).History).of;
  number = static_cast<std::int16_t>(number <= 1 || number > largest ? largest : number - 1);
  Refresh(window);
}

void NumberUp(Window& window, const Message&) {
  std::int16_t& number = StateOf(window).TestedNumber;
  const int largest = GameOf(StateOf(window).History).of;
  number = static_cast<std::int16_t>(number >= largest ? 1 : number + 1);
  Refresh(window);
}

// 601..600+N choose the numbers 1..N of the history's game; the items beyond are another game's.
void ChooseNumber(Window& window, const Message& m) {
  const int number = CommandId(m) - Command::FirstNumberItem + 1;
  if (number > GameOf(StateOf(window).History).of) return;
  StateOf(window).TestedNumber = static_cast<std::int16_t>(number);
  Refresh(window);
}

void ChooseDrawsToTest(Window& window, const Message& m) {
  StateOf(window).WindowChoice =
      static_cast<std::int16_t>(CommandId(m) - Command::FirstDrawsToTestItem + 1);
  Refresh(window);
}

void ChooseDrawWindow(Window& window, const Message& m) {
  StateOf(window).WindowChoice =
      static_cast<std::int16_t>(ButtonId(m) - Command::FirstWindowButton + 1);
  window.Invalidate(ChartArea);
}

void GenerateRandom(Window& window, const Message&) {
  // The invalidation only marks the area, so the paint that follows shows the new set.
  window.Invalidate(ChartArea);
  StateOf(window).RandomSet = MakeRandomSet(AppOf(window).Now(), GameOf(StateOf(window).History));
}

void ShowAbout(Window& window, const Message&) {
  AppOf(window).ShowDialog("ABOUT", window);
}

void ShowHelp(Window& window, const Message& m) {
  const int command = CommandId(m);
  for (const HelpDialog& help : HelpDialogs)
    if (help.command == command) AppOf(window).ShowDialog(help.dialog, window);
}

// A step at a limit changes nothing and still repaints the date panel.
void Navigate(Window& window, int command) {
  AppState& state = StateOf(window);
  if (NavigateByCommand(state.Selection, command, state.ViewState, MaximumDrawsOf(state.History)))
    AppOf(window).SendCommand(Command::PaintDatePanel);
}

void NavigateButton(Window& window, const Message& m) {
  Navigate(window, ButtonId(m));
}
void NavigateMenu(Window& window, const Message& m) {
  Navigate(window, CommandId(m));
}

void OpenSecondLevel(Window& window, const Message&) {
  OpenSecondLevelView(Analyzer(window));
}
void ExitSecondLevel(Window& window, const Message&) {
  ExitSecondLevelView(Analyzer(window));
}

// The Data items and drops act only in the main window with no view open.
bool AtMainWindow(Window& window) {
  return StateOf(window).ViewState == ViewId::MainWindow && &window == AppOf(window).MainWindow();
}

void RunDataCommand(Window& window, const Message& m) {
  if (!AtMainWindow(window)) return;
  switch (CommandId(m)) {
    case Command::ImportResults:
      return ImportResults(AppOf(window), window);
    case Command::UpdateFromResults:
      return UpdateFromResults(AppOf(window), window);
    case Command::ExportResults:
      return ExportResults(AppOf(window), window);
    case Command::UndoLastImport:
      return UndoLastImport(AppOf(window), window);
    case Command::NewGame:
    case Command::EditGame:
      return OpenGameDialog(AppOf(window), window, CommandId(m) == Command::NewGame);
    case Command::ShowDrawings:
      return OpenDrawingsWindow(AppOf(window), window);
  }
}

void PickGame(Window& window, const Message& m) {
  if (AtMainWindow(window)) ChooseGame(AppOf(window), window, CommandId(m));
}

void DropFiles(Window& window, const Message& m) {
  if (!AtMainWindow(window) || m.files.empty()) return;
  UpdateFromResults(AppOf(window), window, &m.files.front());
}

void OpenTool(Window& window, const Message& m) {
  OpenToolDialog(AppOf(window), window, StateOf(window), CommandId(m));
}

// The window manager's close: a view goes as its Exit takes it; the main
// window takes the views with it.
void OnClose(Window& window, const Message&) {
  if (&window == AppOf(window).MainWindow())
    CloseWithViews(AppOf(window), window);
  else
    PressExit(window);
}

void PictureCommand(Window& window, const Message& m) {
  RunPictureCommand(AppOf(window), window, Analyzer(window).OwnViewState(), CommandId(m));
}

void PaintDatePanel(Window& window, const Message&) {
  Analyzer(window).PaintDatePanel();
}
void RedrawPatterns(Window& window, const Message&) {
  Analyzer(window).RedrawPatterns();
}
void RedrawSkipping(Window& window, const Message&) {
  Analyzer(window).RedrawSkipping();
}
void RedrawEntry(Window& window, const Message&) {
  Analyzer(window).RedrawEntry();
}

constexpr HandlerRow FixedRows[] = {
    {WmKeyDown, &AnalyzerWindow::OnKey},
    {WmClose, &OnClose},
    {CommandMessage(Command::SavePicture), &PictureCommand},
    {CommandMessage(Command::CopyPicture), &PictureCommand},
    {CommandMessage(Command::CopyFigures), &PictureCommand},
    {CommandMessage(Command::PrintPicture), &PictureCommand},
    {ButtonMessage(Command::ViewButton(ViewId::FrequencyAnalyzer)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::RegressionAnalyzer)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::ConjunctionAnalyzer)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::OverdueChart)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::ChartSelectDate)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::Patterns)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::EntrySelectDate)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::TrendSelectDate)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::SkippingTable)), &OpenFirstLevel},
    {ButtonMessage(Command::ViewButton(ViewId::RandomNumbers)), &OpenFirstLevel},
    {ButtonMessage(Command::ExitProgram), &ExitProgram},
    {ButtonMessage(Command::ExitView), &ExitFirstLevel},
    {ButtonMessage(Command::NumberDown), &NumberDown},
    {ButtonMessage(Command::NumberUp), &NumberUp},
    {ButtonMessage(Command::ExitSecondLevel), &ExitSecondLevel},
    {ButtonMessage(Command::GenerateRandom), &GenerateRandom},
    {ButtonMessage(Command::OpenSecondLevel), &OpenSecondLevel},
    {ButtonMessage(Command::OneDrawBack), &NavigateButton},
    {ButtonMessage(Command::OneDrawAhead), &NavigateButton},
    {ButtonMessage(Command::EightDrawsBack), &NavigateButton},
    {ButtonMessage(Command::EightDrawsAhead), &NavigateButton},
    {ButtonMessage(Command::FirstEnteredDraw), &NavigateButton},
    {ButtonMessage(Command::LastEnteredDraw), &NavigateButton},
    {ButtonMessage(Command::WindowButton(0)), &ChooseDrawWindow},
    {ButtonMessage(Command::WindowButton(1)), &ChooseDrawWindow},
    {ButtonMessage(Command::WindowButton(2)), &ChooseDrawWindow},
    {ButtonMessage(Command::WindowButton(3)), &ChooseDrawWindow},
    {ButtonMessage(Command::WindowButton(4)), &ChooseDrawWindow},
    {CommandMessage(Command::About), &ShowAbout},
    {CommandMessage(Command::DrawsToTestItem(1)), &ChooseDrawsToTest},
    {CommandMessage(Command::DrawsToTestItem(2)), &ChooseDrawsToTest},
    {CommandMessage(Command::DrawsToTestItem(3)), &ChooseDrawsToTest},
    {CommandMessage(Command::DrawsToTestItem(4)), &ChooseDrawsToTest},
    {CommandMessage(Command::DrawsToTestItem(5)), &ChooseDrawsToTest},
    {CommandMessage(Command::DrawsToTestItem(6)), &ChooseDrawsToTest},
    {CommandMessage(Command::GoBack100), &NavigateMenu},
    {CommandMessage(Command::GoBack200), &NavigateMenu},
    {CommandMessage(Command::GoBack500), &NavigateMenu},
    {CommandMessage(Command::GoBack1000), &NavigateMenu},
    {CommandMessage(Command::GoForward100), &NavigateMenu},
    {CommandMessage(Command::GoForward200), &NavigateMenu},
    {CommandMessage(Command::GoForward500), &NavigateMenu},
    {CommandMessage(Command::GoForward1000), &NavigateMenu},
    {CommandMessage(Command::PaintDatePanel), &PaintDatePanel},
    {CommandMessage(Command::RedrawPatterns), &RedrawPatterns},
    {CommandMessage(Command::RedrawSkipping), &RedrawSkipping},
    {CommandMessage(Command::RedrawEntry), &RedrawEntry},
    {CommandMessage(Command::ImportResults), &RunDataCommand},
    {CommandMessage(Command::UpdateFromResults), &RunDataCommand},
    {CommandMessage(Command::ExportResults), &RunDataCommand},
    {CommandMessage(Command::UndoLastImport), &RunDataCommand},
    {CommandMessage(Command::NewGame), &RunDataCommand},
    {CommandMessage(Command::EditGame), &RunDataCommand},
    {CommandMessage(Command::ShowDrawings), &RunDataCommand},
    {WmDropFiles, &DropFiles},
    {CommandMessage(Command::CheckNumbers), &OpenTool},
    {CommandMessage(Command::RandomnessTest), &OpenTool},
    {CommandMessage(Command::TestStrategy), &OpenTool},
    {CommandMessage(Command::MyTickets), &OpenTool},
    {CommandMessage(Command::Wheel), &OpenTool},
    {CommandMessage(Command::FilterTickets), &OpenTool},
};

constexpr std::size_t RowCount =
    std::size(FixedRows) + Command::NumberItems + std::size(HelpDialogs) + Command::GameItems;

// The seventy "Number to Test" items, the help items and the games follow the fixed rows.
constexpr std::array<HandlerRow, RowCount> MakeRows() {
  std::array<HandlerRow, RowCount> rows{};
  std::size_t n = 0;
  for (const HandlerRow& row : FixedRows) rows[n++] = row;
  for (int item = 0; item < Command::NumberItems; ++item)
    rows[n++] = {CommandMessage(Command::FirstNumberItem + item), &ChooseNumber};
  for (const HelpDialog& help : HelpDialogs) rows[n++] = {CommandMessage(help.command), &ShowHelp};
  for (int game = 0; game < Command::GameItems; ++game)
    rows[n++] = {CommandMessage(Command::FirstGame + game), &PickGame};
  return rows;
}

constexpr std::array<HandlerRow, RowCount> Rows = MakeRows();
constexpr HandlerTable SharedTable{Rows};

}  // namespace

const HandlerTable& AnalyzerWindow::SharedHandlers() {
  return SharedTable;
}
