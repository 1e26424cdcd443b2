#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Runs `work` on a thread of its own while the dialog's events go on, with a
// window that says what is being done and, when `stoppable`, a Stop button that
// sets the flag `work` is handed. Returns once the work is done, so a script
// that presses the button that started it finds the result.
void WorkAwayFromScreen(QWidget* parent, const QString& text, bool stoppable,
                        const std::function<void(const std::atomic<bool>& stop)>& work);
