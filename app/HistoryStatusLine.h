#pragma once

#include <string>

#include <QLabel>

#include "history/DrawHistory.h"

class QWidget;
class Window;

// "364 drawings, the last Wednesday February 26, 1997; the next is due Friday February 28,
// 1997": how many drawings the history holds, its last one and the one due next.
std::string HistoryStateText(const DrawHistory& history);

// The main window's line under its picture, in the frame and outside the client area, so the
// picture stays as it is. It says the history's state again whenever the window is
// activated (a view saved a drawing meanwhile) and whenever it is told to.
class HistoryStatusLine : public QLabel {
 public:
  HistoryStatusLine(const DrawHistory& history, QWidget& frame);
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const DrawHistory& history_;
};

// Says the history's state again on the main window's line, if it has one yet.
void RefreshHistoryStatus(Window& main);
