#pragma once

#include <span>
#include <vector>

#include <QImage>

#include "analysis/RandomSet.h"
#include "app/AppState.h"
#include "app/ViewEntry.h"
#include "window/Application.h"

// The Drawlens program on the window layer: its menus, dialogs and icon, the
// shared state, the views it can open, the main window's picture and the clock.
class AnalyzerApp : public Application {
 public:
  AnalyzerApp(AppState& state, Mode mode = Mode::Headless, std::span<const ViewEntry> views = {});

  AppState& State() const { return state_; }

  void SetViewFactory(int viewState, ViewFactory factory);
  ViewFactory FactoryFor(int viewState) const;

  // Made once per process, like the icon, and shared by every window.
  const QImage& Picture() const;
  TimeOfDay Now() const;

 private:
  AppState& state_;
  std::vector<ViewFactory> factories_;
};
