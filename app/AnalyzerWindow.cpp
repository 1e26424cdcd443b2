#include "app/AnalyzerWindow.h"

#include <algorithm>
#include <memory>

#include "app/Commands.h"
#include "app/DataCommands.h"
#include "app/GameMenu.h"
#include "app/KeyBindings.h"
#include "app/PictureCommands.h"
#include "app/ViewDescription.h"
#include "app/ViewId.h"
#include "window/Keys.h"
#include "window/Primitives.h"
#include "window/WindowFrame.h"

namespace {

// In creation order: the two columns slant towards each other under the picture.
constexpr ButtonLayout MainButtons[] = {
    {Command::ViewButton(ViewId::FrequencyAnalyzer), "Frequency Analyses", 10, 260, 229, 35},
    {Command::ViewButton(ViewId::RegressionAnalyzer), "Regression Analyses", 30, 295, 229, 35},
    {Command::ViewButton(ViewId::ConjunctionAnalyzer), "Conjunction Analyses", 50, 330, 229, 35},
    {Command::ViewButton(ViewId::OverdueChart), "'OVERDUE' Chart", 70, 365, 229, 35},
    {Command::ViewButton(ViewId::ChartSelectDate), "Frequency Chart", 90, 400, 229, 35},
    {Command::ViewButton(ViewId::Patterns), "Patterns", 399, 260, 229, 35},
    {Command::ViewButton(ViewId::SkippingTable), "Skipping Habit Table", 379, 295, 229, 35},
    {Command::ViewButton(ViewId::TrendSelectDate), "Archives and Trend Analyses", 359, 330, 229,
     35},
    {Command::ViewButton(ViewId::EntrySelectDate), "Enter New or Change Old Data", 339, 365, 229,
     35},
    {Command::ViewButton(ViewId::RandomNumbers), "Random Generator", 319, 400, 229, 35},
    {Command::ExitProgram, "Exit Program", 259, 260, 120, 70},
};

constexpr Point PictureOrigin{246, 55};

AnalyzerWindow& Analyzer(Window& window) {
  return static_cast<AnalyzerWindow&>(window);
}

}  // namespace

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app)
    : Window(app, nullptr, MainTitle(app.State().History)), app_(app), keyPause_(app.KeyPause()) {
  AddButtons(MainButtons);
  SetMenu("menum");
  FollowGame(app, *this);
  State().ViewState = ViewId::MainWindow;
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
  numberKeys_ = std::make_unique<NumberKeys>(
      keyPause_,
      [this, chooser](int number) {
        // A view closed while a digit waited chooses nothing.
        const auto& stack = App().Stack();
        if (std::find(stack.begin(), stack.end(), this) != stack.end()) chooser(*this, number);
      },
      [this] { return GameOf(State().History).of; });
}

const HandlerTable& AnalyzerWindow::Handlers() const {
  return SharedHandlers();
}

bool AnalyzerWindow::AcceptsFileDrops() const {
  return Parent() == nullptr && State().ViewState == ViewId::MainWindow;
}

void AnalyzerWindow::Paint(DeviceContext& dc) {
  DrawBitmap(dc, PictureOrigin.x, PictureOrigin.y, App().Picture());
  ShowHistoryState();
}

void AnalyzerWindow::ShowHistoryState() {
  if (Parent() != nullptr || Frame() == nullptr) return;
  // Made at the first paint, it follows the history from there: every write refreshes it.
  if (statusLine_.isNull()) statusLine_ = new HistoryStatusLine(State().History, *Frame());
}
