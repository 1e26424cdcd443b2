#include "app/AnalyzerWindow.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include <QtCore/qglobal.h>

#include "analysis/RandomSet.h"
#include "app/ChartArea.h"
#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/DateCommands.h"
#include "app/KeyBindings.h"
#include "app/PictureCommands.h"
#include "app/ProgramClose.h"
#include "app/ToolCommands.h"
#include "app/ViewDescription.h"
#include "window/Keys.h"
#include "window/Primitives.h"

namespace {

// In creation order: the two columns slant towards each other under the picture.
constexpr ButtonSpec MainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {Command::ExitProgram, "Exit Program", 259, 260, 120, 70},
};

constexpr Point PictureOrigin{246, 55};

// Titles of the first-level views by ViewState 1..10 (index 0 unused).
constexpr std::array<std::string_view, 11> ViewTitles{
    "",
    "Frequency Analyzer",
    "Regression Analyzer",
    "Conjunction Analyzer",
    "'OVERDUE' Chart",
    "Frequency Chart - Select Date",
    "Patterns",
    "Enter New or Change Old Data - Select Date",
    "Archives - Trend Graph Select Date",
    "Skipping Habit Table",
    "Random Numbers Generator",
};

// The main window's items that stay greyed while a first-level view is open.
constexpr int MainLockedItems[] = {12,  109, 110, 111,  112,  113,  114, 115,
                                   116, 117, 118, 1901, 1902, 1903, 1904};
constexpr int ToolItems[] = {Command::CheckNumbers, Command::RandomnessTest, Command::TestStrategy};
constexpr int StepItems[] = {Command::GoBack100,    Command::GoBack200,    Command::GoBack500,
                             Command::GoBack1000,   Command::GoForward100, Command::GoForward200,
                             Command::GoForward500, Command::GoForward1000};

// A select-date view and the second-level view its button 1020 opens.
struct SecondLevel {
  int selectState;
  int viewState;
  std::string_view title;
  int helpItem;
  bool hasStepMenus;
};
constexpr SecondLevel SecondLevels[] = {
    {5, 11, "Frequency Chart", 1131, true},
    {7, 13, "Enter New Data", 1151, false},
    {8, 12, "Trend Graph", 1161, true},
};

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

constexpr int SkippingTableView = 9;
constexpr int LastFirstLevelView = 10;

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

void SetMainItemsEnabled(Window& window, bool enabled) {
  Window* main = AppOf(window).MainWindow();
  if (main == nullptr) return;
  for (int item : MainLockedItems) main->EnableMenuItem(item, enabled);
  for (int item : ToolItems) main->EnableMenuItem(item, enabled);
}

void Refresh(Window& window) {
  if (StateOf(window).ViewState == SkippingTableView)
    AppOf(window).SendCommand(Command::RedrawSkipping);
  else
    window.Invalidate(ChartArea);
}

void OpenFirstLevel(Window& window, const Message& m) {
  if (StateOf(window).ViewState != 0) return;
  const int viewState = ButtonId(m) - Command::FirstViewButton + 1;
  const ViewFactory factory = AppOf(window).FactoryFor(viewState);
  if (factory == nullptr) return;
  SetMainItemsEnabled(window, false);
  std::unique_ptr<AnalyzerWindow> view =
      factory(Analyzer(window), std::string(ViewTitles[viewState]));
  view->SetOwnViewState(viewState);
  AppOf(window).Open(std::move(view));
}

void ExitProgram(Window& window, const Message&) {
  if (StateOf(window).ViewState != 0) return;
  if (Window* main = AppOf(window).MainWindow()) AppOf(window).Close(*main);
}

void ExitFirstLevel(Window& window, const Message&) {
  // Only a view can leave; the main window has no Exit of its own.
  if (StateOf(window).ViewState > LastFirstLevelView || &window == AppOf(window).MainWindow())
    return;
  SetMainItemsEnabled(window, true);
  StateOf(window).ViewState = 0;
  AppOf(window).Close(window);
}

void NumberDown(Window& window, const Message&) {
  std::int16_t& number = StateOf(window).TestedNumber;
  number = number <= 1 ? std::int16_t{30} : static_cast<std::int16_t>(number - 1);
  Refresh(window);
}

void NumberUp(Window& window, const Message&) {
  std::int16_t& number = StateOf(window).TestedNumber;
  number = number >= 30 ? std::int16_t{1} : static_cast<std::int16_t>(number + 1);
  Refresh(window);
}

void ChooseNumber(Window& window, const Message& m) {
  StateOf(window).TestedNumber = static_cast<std::int16_t>(CommandId(m) - 600);
  Refresh(window);
}

void ChooseDrawsToTest(Window& window, const Message& m) {
  StateOf(window).WindowChoice = static_cast<std::int16_t>(CommandId(m) - 100);
  Refresh(window);
}

void ChooseDrawWindow(Window& window, const Message& m) {
  StateOf(window).WindowChoice = static_cast<std::int16_t>(ButtonId(m) - 716);
  window.Invalidate(ChartArea);
}

void GenerateRandom(Window& window, const Message&) {
  // The invalidation only marks the area, so the paint that follows shows the new set.
  window.Invalidate(ChartArea);
  StateOf(window).RandomSet = MakeRandomSet(AppOf(window).Now());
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
  if (NavigateByCommand(state.Selection, command, state.ViewState))
    AppOf(window).SendCommand(Command::PaintDatePanel);
}

void NavigateButton(Window& window, const Message& m) {
  Navigate(window, ButtonId(m));
}
void NavigateMenu(Window& window, const Message& m) {
  Navigate(window, CommandId(m));
}

void OpenSecondLevel(Window& window, const Message&) {
  const int viewState = StateOf(window).ViewState;
  for (const SecondLevel& level : SecondLevels) {
    if (level.selectState != viewState) continue;
    const ViewFactory factory = AppOf(window).FactoryFor(level.viewState);
    if (factory == nullptr) return;
    window.EnableMenuItem(level.helpItem, false);
    if (level.hasStepMenus)
      for (int item : StepItems) window.EnableMenuItem(item, false);
    std::unique_ptr<AnalyzerWindow> view = factory(Analyzer(window), std::string(level.title));
    view->SetOwnViewState(level.viewState);
    AppOf(window).Open(std::move(view));
    return;
  }
}

void ExitSecondLevel(Window& window, const Message&) {
  Window* parent = window.Parent();
  // Only a view opened from a select-date view returns to one.
  if (parent == nullptr || parent == AppOf(window).MainWindow()) return;
  for (int item : StepItems) parent->EnableMenuItem(item, true);
  AppState& state = StateOf(window);
  for (const SecondLevel& level : SecondLevels) {
    if (level.viewState != state.ViewState) continue;
    state.ViewState = static_cast<std::int16_t>(level.selectState);
    parent->EnableMenuItem(level.helpItem, true);
    break;
  }
  AppOf(window).Close(window);
}

// The Data items and drops act only in the main window with no view open.
bool AtMainWindow(Window& window) {
  return StateOf(window).ViewState == 0 && &window == AppOf(window).MainWindow();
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
  }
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
    {ButtonMessage(1000), &OpenFirstLevel},
    {ButtonMessage(1001), &OpenFirstLevel},
    {ButtonMessage(1002), &OpenFirstLevel},
    {ButtonMessage(1003), &OpenFirstLevel},
    {ButtonMessage(1004), &OpenFirstLevel},
    {ButtonMessage(1005), &OpenFirstLevel},
    {ButtonMessage(1006), &OpenFirstLevel},
    {ButtonMessage(1007), &OpenFirstLevel},
    {ButtonMessage(1008), &OpenFirstLevel},
    {ButtonMessage(1009), &OpenFirstLevel},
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
    {ButtonMessage(717), &ChooseDrawWindow},
    {ButtonMessage(718), &ChooseDrawWindow},
    {ButtonMessage(719), &ChooseDrawWindow},
    {ButtonMessage(720), &ChooseDrawWindow},
    {ButtonMessage(721), &ChooseDrawWindow},
    {CommandMessage(Command::About), &ShowAbout},
    {CommandMessage(101), &ChooseDrawsToTest},
    {CommandMessage(102), &ChooseDrawsToTest},
    {CommandMessage(103), &ChooseDrawsToTest},
    {CommandMessage(104), &ChooseDrawsToTest},
    {CommandMessage(105), &ChooseDrawsToTest},
    {CommandMessage(106), &ChooseDrawsToTest},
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
    {WmDropFiles, &DropFiles},
    {CommandMessage(Command::CheckNumbers), &OpenTool},
    {CommandMessage(Command::RandomnessTest), &OpenTool},
    {CommandMessage(Command::TestStrategy), &OpenTool},
};

constexpr int NumberItems = 30;
constexpr std::size_t RowCount = std::size(FixedRows) + NumberItems + std::size(HelpDialogs);

// The thirty "Number to Test" items and the help items follow the fixed rows.
constexpr std::array<HandlerRow, RowCount> MakeRows() {
  std::array<HandlerRow, RowCount> rows{};
  std::size_t n = 0;
  for (const HandlerRow& row : FixedRows) rows[n++] = row;
  for (int number = 1; number <= NumberItems; ++number)
    rows[n++] = {CommandMessage(600 + number), &ChooseNumber};
  for (const HelpDialog& help : HelpDialogs) rows[n++] = {CommandMessage(help.command), &ShowHelp};
  return rows;
}

constexpr std::array<HandlerRow, RowCount> Rows = MakeRows();
constexpr HandlerTable SharedTable{Rows};

}  // namespace

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app)
    : Window(app, nullptr, MainTitle(app.State().History)), app_(app), keyPause_(app.KeyPause()) {
  AddButtons(MainButtons);
  SetMenu("menum");
  State().ViewState = 0;
  AddContextItems(PictureMenuItems());
  // The main window shows a picture, but no figures.
  EnableContextItem(Command::CopyFigures, false);
}

AnalyzerWindow::AnalyzerWindow(AnalyzerWindow& parent, const std::string& title)
    : Window(parent.App(), &parent, title), app_(parent.App()), keyPause_(parent.App().KeyPause()) {
  AddContextItems(PictureMenuItems());
}

std::string AnalyzerWindow::Description() const {
  return DescribeView(State(), ownViewState_, Title());
}

void AnalyzerWindow::OnKey(Window& window, const Message& message) {
  AnalyzerWindow& view = Analyzer(window);
  const int digit = DigitOf(message.key);
  if (digit >= 0 && view.TypesNumbers()) {
    view.TypeDigit(digit);
    return;
  }
  view.EndTypedNumber();
  if (!window.StandardKey(message.key)) PressBoundKey(window, message.key);
}

void AnalyzerWindow::TypeNumbersWith(NumberChooser chooser) {
  numberKeys_ = std::make_unique<NumberKeys>(keyPause_, [this, chooser](int number) {
    // A view closed while a digit waited chooses nothing.
    const auto& stack = App().Stack();
    if (std::find(stack.begin(), stack.end(), this) != stack.end()) chooser(*this, number);
  });
}

const HandlerTable& AnalyzerWindow::Handlers() const {
  return SharedTable;
}

const HandlerTable& AnalyzerWindow::SharedHandlers() {
  return SharedTable;
}

bool AnalyzerWindow::AcceptsFileDrops() const {
  return Parent() == nullptr && State().ViewState == 0;
}

void AnalyzerWindow::Paint(DeviceContext& dc) {
  DrawBitmap(dc, PictureOrigin.x, PictureOrigin.y, App().Picture());
}
