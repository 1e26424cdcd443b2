#pragma once

#include <functional>

#include <QObject>

class QWidget;

// Set, the program ends once its main window has first painted: the start-up
// benchmark times it so beside a bare Qt program doing the same.
inline constexpr const char* QuitAfterFirstPaintVariable = "DRAWLENS_QUIT_AFTER_FIRST_PAINT";

// Runs what the start leaves for later once `widget` has painted for the
// first time, from the event loop: the window is on the screen first.
class StartUpAfterPaint : public QObject {
 public:
  // At once when there is no widget to wait for.
  static void Run(QWidget* widget, std::function<void()> then);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  StartUpAfterPaint(QObject* parent, std::function<void()> then)
      : QObject(parent), then_(std::move(then)) {}

  std::function<void()> then_;
};
