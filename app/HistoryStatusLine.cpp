#include "app/HistoryStatusLine.h"

#include <QBoxLayout>
#include <QEvent>

#include "app/DrawingsWindowEdits.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "window/Window.h"
#include "window/WindowFrame.h"

namespace {

// "Wednesday February 26, 1997", with the drawing of the day of a game drawn more than once.
std::string DrawingText(const DrawHistory& history, int index) {
  return WithDrawingName(ArchiveDateText(history, index),
                         CalendarOf(history).DrawingName(history.Origin + index));
}

}  // namespace

std::string HistoryStateText(const DrawHistory& history) {
  const int count = history.DrawCount;
  if (count == 0) return "No drawings yet";
  std::string text = std::to_string(count) + (count == 1 ? " drawing" : " drawings") +
                     ", the last " + DrawingText(history, count - 1);
  if (count < MaximumDrawsOf(history))
    return text + "; the next is due " + DrawingText(history, count);
  return text + ", the last of the game's calendar";
}

HistoryStatusLine::HistoryStatusLine(const DrawHistory& history, QWidget& frame)
    : QLabel(&frame), history_(history) {
  setObjectName("historyStatus");
  setContentsMargins(4, 2, 4, 2);
  // The frame keeps the width of its picture: a longer text wraps instead of widening it.
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  if (auto* layout = qobject_cast<QBoxLayout*>(frame.layout())) layout->addWidget(this);
  frame.installEventFilter(this);
  Refresh();
  // Made after the frame is shown, it shows only when told.
  show();
}

void HistoryStatusLine::Refresh() {
  const QString text = QString::fromStdString(HistoryStateText(history_));
  if (text != this->text()) setText(text);
}

bool HistoryStatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Refresh();
  return QLabel::eventFilter(watched, event);
}

void RefreshHistoryStatus(Window& main) {
  if (main.Frame() == nullptr) return;
  if (auto* line = main.Frame()->findChild<HistoryStatusLine*>("historyStatus")) line->Refresh();
}
