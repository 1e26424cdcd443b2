#include "app/ToolCommands.h"

#include <QMessageBox>

#include <memory>

#include "app/CheckNumbersDialog.h"
#include "app/Commands.h"
#include "app/FilterDialog.h"
#include "app/RandomnessDialog.h"
#include "app/StrategyDialog.h"
#include "app/ViewId.h"
#include "app/WheelDialog.h"
#include "window/Application.h"

namespace {

// Where the wheel's and the filter's tickets go until My Tickets takes them: a
// box that does not wait, so a script that presses the button goes on.
void NoMyTicketsYet(QWidget* parent) {
  auto* box = new QMessageBox(QMessageBox::Information, "My Tickets",
                              "\"My Tickets\" is not there yet: these tickets cannot be kept.",
                              QMessageBox::Ok, parent);
  box->setObjectName("noMyTickets");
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
    dialog = std::make_unique<CheckNumbersDialog>(state.History);
  } else if (command == Command::TestStrategy) {
    dialog = std::make_unique<StrategyDialog>(state.History);
  } else if (command == Command::Wheel) {
    dialog = std::make_unique<WheelDialog>(GameOf(state.History), [&app](const std::vector<Draw>&) {
      NoMyTicketsYet(app.OpenDialogWidget());
    });
  } else if (command == Command::FilterTickets) {
    dialog = std::make_unique<FilterDialog>(state.History, [&app](const std::vector<Draw>&) {
      NoMyTicketsYet(app.OpenDialogWidget());
    });
  }
  if (dialog) app.ShowDialog(std::move(dialog), parent);
}
