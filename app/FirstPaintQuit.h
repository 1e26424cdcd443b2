#pragma once

#include <QObject>

class QWidget;

// Ends the program once `widget` has painted for the first time: the start-up
// benchmark starts the real program with DRAWLENS_QUIT_AFTER_FIRST_PAINT set,
// to time it to its first paint beside a bare Qt program doing the same.
class FirstPaintQuit : public QObject {
 public:
  static constexpr const char* Variable = "DRAWLENS_QUIT_AFTER_FIRST_PAINT";

  // Watches `widget` when the variable is set; does nothing otherwise.
  static void WatchIfAsked(QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FirstPaintQuit(QObject* parent) : QObject(parent) {}
};
