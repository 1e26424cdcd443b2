#include "app/ViewCommands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/AnalyzerWindow.h"
#include "app/Commands.h"
#include "app/ViewId.h"

namespace {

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
constexpr int AboutAndHelpItems[] = {
    Command::About, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
constexpr int DataItems[] = {Command::ImportResults, Command::UpdateFromResults,
                             Command::ExportResults, Command::UndoLastImport,
                             Command::NewGame,       Command::EditGame,
                             Command::ShowDrawings};
constexpr int ToolItems[] = {Command::CheckNumbers, Command::RandomnessTest,
                             Command::TestStrategy, Command::MyTickets,
                             Command::Wheel,        Command::FilterTickets};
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
    {ViewId::ChartSelectDate, ViewId::FrequencyChart, "Frequency Chart", 1131, true},
    {ViewId::EntrySelectDate, ViewId::DataEntry, "Enter New Data", 1151, false},
    {ViewId::TrendSelectDate, ViewId::TrendGraph, "Trend Graph", 1161, true},
};

void SetMainItemsEnabled(AnalyzerApp& app, bool enabled) {
  Window* main = app.MainWindow();
  if (main == nullptr) return;
  for (int item : AboutAndHelpItems) main->EnableMenuItem(item, enabled);
  for (int item : DataItems) main->EnableMenuItem(item, enabled);
  for (int game = 0; game < Command::GameItems; ++game)
    main->EnableMenuItem(Command::FirstGame + game, enabled);
  for (int item : ToolItems) main->EnableMenuItem(item, enabled);
}

void OpenView(AnalyzerWindow& parent, ViewFactory factory, int viewState, std::string_view title) {
  std::unique_ptr<AnalyzerWindow> view = factory(parent, std::string(title));
  view->SetOwnViewState(viewState);
  parent.App().Open(std::move(view));
}

}  // namespace

void OpenFirstLevelView(AnalyzerWindow& window, int viewState) {
  AnalyzerApp& app = window.App();
  if (window.State().ViewState != ViewId::MainWindow) return;
  const ViewFactory factory = app.FactoryFor(viewState);
  if (factory == nullptr) return;
  SetMainItemsEnabled(app, false);
  OpenView(window, factory, viewState, ViewTitles[static_cast<std::size_t>(viewState)]);
}

void ExitFirstLevelView(AnalyzerWindow& window) {
  AnalyzerApp& app = window.App();
  // Only a view can leave; the main window has no Exit of its own.
  if (window.State().ViewState > ViewId::RandomNumbers || &window == app.MainWindow()) return;
  SetMainItemsEnabled(app, true);
  window.State().ViewState = ViewId::MainWindow;
  app.Close(window);
}

void OpenSecondLevelView(AnalyzerWindow& window) {
  const int viewState = window.State().ViewState;
  for (const SecondLevel& level : SecondLevels) {
    if (level.selectState != viewState) continue;
    const ViewFactory factory = window.App().FactoryFor(level.viewState);
    if (factory == nullptr) return;
    window.EnableMenuItem(level.helpItem, false);
    if (level.hasStepMenus)
      for (int item : StepItems) window.EnableMenuItem(item, false);
    OpenView(window, factory, level.viewState, level.title);
    return;
  }
}

void ExitSecondLevelView(AnalyzerWindow& window) {
  AnalyzerApp& app = window.App();
  Window* parent = window.Parent();
  // Only a view opened from a select-date view returns to one.
  if (parent == nullptr || parent == app.MainWindow()) return;
  for (int item : StepItems) parent->EnableMenuItem(item, true);
  AppState& state = window.State();
  for (const SecondLevel& level : SecondLevels) {
    if (level.viewState != state.ViewState) continue;
    state.ViewState = static_cast<std::int16_t>(level.selectState);
    parent->EnableMenuItem(level.helpItem, true);
    break;
  }
  app.Close(window);
}
