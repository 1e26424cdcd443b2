#pragma once

#include <string>

#include "app/AnalyzerApp.h"
#include "app/AppState.h"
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

  AnalyzerApp& App() const { return app_; }
  AppState& State() const { return app_.State(); }

  // The internal commands 11115..11118; only the views that own them override these.
  virtual void PaintDatePanel() {}
  virtual void RedrawPatterns() {}
  virtual void RedrawSkipping() {}
  virtual void RedrawEntry() {}

 protected:
  // A view laid over the main window (or over a select-date view).
  AnalyzerWindow(AnalyzerWindow& parent, const std::string& title);

 private:
  AnalyzerApp& app_;
};
