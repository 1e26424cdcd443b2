#pragma once

#include <memory>
#include <string>

#include <QPointer>

#include "app/AnalyzerApp.h"
#include "app/AppState.h"
#include "app/HistoryStatusLine.h"
#include "app/NumberKeys.h"
#include "window/Window.h"

// The main window type. Every view derives from it, replaces its paint and
// inherits its handler table, which holds every shared command.
class AnalyzerWindow : public Window {
 public:
  // The main window "Drawlens" with its eleven buttons and the menu "menum".
  explicit AnalyzerWindow(AnalyzerApp& app);

  const HandlerTable& Handlers() const override;
  static const HandlerTable& SharedHandlers();

  void Paint(DeviceContext& dc) override;
  // Results files are dropped on the main window while no view is open.
  bool AcceptsFileDrops() const override;

  // The main window's line under its picture says the history's state again (after a change
  // of the history); made with the first paint, once the window has its frame.
  void ShowHistoryState();

  AnalyzerApp& App() const { return app_; }
  AppState& State() const { return app_.State(); }

  // The ViewState of the view this window is (0 the main window), as its opener made it.
  int OwnViewState() const { return ownViewState_; }
  void SetOwnViewState(int viewState) { ownViewState_ = viewState; }
  std::string Description() const override;

  // The keys of every window: typed numbers where the view takes them, the
  // standard keys (Tab, Enter, the right-click menu's shortcuts), then the key
  // bindings. A view's own key row passes the keys it does not take on to here.
  static void OnKey(Window& window, const Message& message);
  // Typed numbers, in the views that choose a number by typing it.
  bool TypesNumbers() const { return numberKeys_ != nullptr; }
  void TypeDigit(int digit) {
    if (numberKeys_) numberKeys_->Digit(digit);
  }
  // Another key or the pause ends a number still waiting for a second digit.
  void EndTypedNumber() {
    if (numberKeys_) numberKeys_->End();
  }

  // The internal commands 11115..11118; only the views that own them override these.
  virtual void PaintDatePanel() {}
  virtual void RedrawPatterns() {}
  virtual void RedrawSkipping() {}
  virtual void RedrawEntry() {}

 protected:
  // A view laid over the main window (or over a select-date view).
  AnalyzerWindow(AnalyzerWindow& parent, const std::string& title);

  // Makes typed numbers choose with `chooser`, as a click on the number would.
  using NumberChooser = void (*)(AnalyzerWindow& view, int number);
  void TypeNumbersWith(NumberChooser chooser);

 private:
  AnalyzerApp& app_;
  OneShotTimer& keyPause_;
  int ownViewState_ = 0;
  std::unique_ptr<NumberKeys> numberKeys_;
  QPointer<HistoryStatusLine> statusLine_;
};
