#include "app/ToolCommands.h"

#include <memory>

#include "app/CheckNumbersDialog.h"
#include "app/Commands.h"
#include "app/MyTicketsDialog.h"
#include "app/RandomnessDialog.h"
#include "app/StrategyDialog.h"
#include "app/ViewId.h"
#include "window/Application.h"

namespace {

// The files and printer a dialog asks for, asked over the window it opened from.
DialogPrompts PromptsOver(Application& app, Window& parent) {
  return {[&app, &parent](const UserPrompt& prompt, PromptReply reply) {
            app.Ask(prompt, parent, std::move(reply));
          },
          [&app, &parent](const std::string& pdf, std::function<void(QPrinter&)> print) {
            app.AskPrinter(parent, pdf, std::move(print));
          }};
}

}  // namespace

void OpenToolDialog(Application& app, Window& parent, const AppState& state, int command) {
  const int viewState = state.ViewState;
  std::unique_ptr<QDialog> dialog;
  if (command == Command::RandomnessTest) {
    // The Frequency Analyzer offers the test of the window it shows; the
    // 'OVERDUE' chart rates the past 200 draws.
    if (viewState != ViewId::MainWindow && viewState != ViewId::FrequencyAnalyzer &&
        viewState != ViewId::OverdueChart)
      return;
    const int choice = state.WindowChoice;
    const bool shown = viewState == ViewId::FrequencyAnalyzer && choice >= 1 && choice <= 5;
    dialog = std::make_unique<RandomnessDialog>(state.History, shown ? choice : 1);
  } else if (viewState != ViewId::MainWindow) {
    return;
  } else if (command == Command::CheckNumbers) {
    CheckNumbersOutputs outputs{PromptsOver(app, parent), nullptr};
    if (TicketPlaceOf(state.Store).path)
      outputs.saveTickets = [&state](const std::vector<Draw>& tickets) {
        return AddTicketsToStore(state, tickets);
      };
    dialog = std::make_unique<CheckNumbersDialog>(state.History, nullptr, std::move(outputs));
  } else if (command == Command::TestStrategy) {
    dialog = std::make_unique<StrategyDialog>(state.History);
  } else if (command == Command::MyTickets) {
    dialog = std::make_unique<MyTicketsDialog>(state.History, TicketPlaceOf(state.Store),
                                               PromptsOver(app, parent));
  }
  if (dialog) app.ShowDialog(std::move(dialog), parent);
}
