#include "app/ToolCommands.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

#include "app/CheckNumbersDialog.h"
#include "app/Commands.h"
#include "app/FilterDialog.h"
#include "app/MyTicketsDialog.h"
#include "app/RandomnessDialog.h"
#include "app/StrategyDialog.h"
#include "app/ViewId.h"
#include "app/WheelDialog.h"
#include "window/Application.h"

DialogPrompts PromptsOver(Application& app, Window& parent) {
  return {[&app, &parent](const UserPrompt& prompt, PromptReply reply) {
            app.Ask(prompt, parent, std::move(reply));
          },
          [&app, &parent](const std::string& pdf, std::function<void(QPagedPaintDevice&)> print) {
            app.AskPrinter(parent, pdf, std::move(print));
          }};
}

namespace {

// The wheel's and the filter's tickets go to My Tickets; the box that says how
// it went does not wait, so a script that presses the button goes on.
void KeepInMyTickets(Application& app, const AppState& state, const std::vector<Draw>& tickets) {
  const std::optional<std::string> error = AddTicketsToStore(state, tickets);
  const QString text =
      error ? QString::fromStdString(*error)
            : QString("%1 kept in My Tickets, played from the next drawing on.")
                  .arg(tickets.size() == 1 ? QString("1 ticket")
                                           : QString("%1 tickets").arg(tickets.size()));
  // Over the dialog that kept them: a box of no window would be blocked by that
  // dialog, which the interactive program shows modal.
  QWidget* over = app.OpenDialogWidget();
  if (over == nullptr) over = QApplication::activeModalWidget();
  auto* box = new QMessageBox(error ? QMessageBox::Warning : QMessageBox::Information, "My Tickets",
                              text, QMessageBox::Ok, over);
  box->setObjectName("myTicketsKept");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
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
  } else if (command == Command::Wheel) {
    dialog = std::make_unique<WheelDialog>(
        GameOf(state.History),
        [&app, &state](const std::vector<Draw>& tickets) { KeepInMyTickets(app, state, tickets); });
  } else if (command == Command::FilterTickets) {
    dialog = std::make_unique<FilterDialog>(
        state.History,
        [&app, &state](const std::vector<Draw>& tickets) { KeepInMyTickets(app, state, tickets); });
  }
  if (dialog) app.ShowDialog(std::move(dialog), parent);
}
