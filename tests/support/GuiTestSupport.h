#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QRgb>

#include "app/AnalyzerApp.h"
#include "app/AppState.h"
#include "window/Window.h"

// The widget of `parent` of that object name; a test failure when there is none.
template <typename W>
W* NamedChild(const QObject& parent, const char* name) {
  W* widget = parent.findChild<W*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The process's one QApplication, made on the offscreen platform when none exists yet.
QApplication& GuiApplication();

// A headless program as it starts: a fresh AppState on the embedded history,
// every view installed and the main window open and painted. Each action runs
// every paint it causes before it returns, as the event loop would.
struct GuiTestEnvironment {
  enum class Start { MainWindow, Empty };

  explicit GuiTestEnvironment(Start start = Start::MainWindow);
  ~GuiTestEnvironment();
  GuiTestEnvironment(const GuiTestEnvironment&) = delete;
  GuiTestEnvironment& operator=(const GuiTestEnvironment&) = delete;

  Window& Main();
  Window& Top();

  // Each returns false when the top window has no such button / no such
  // enabled menu item, and does nothing then.
  bool Click(int buttonId);
  bool Menu(int command);
  // A menu item of a window below the top one, as with a view moved aside.
  bool Menu(Window& window, int command);
  void MouseDown(int x, int y);
  // Covers and uncovers the top window: a paint of the whole client area.
  void Expose();

  // A logical client pixel of the top window's backing image.
  QRgb Pixel(int x, int y);
  Color PixelColor(int x, int y);

  QApplication& qt;
  AppState state;
  AnalyzerApp app;
};
