/*
 * Keeps one waiting callback and runs it through Elapse, which the QTimer's timeout and direct
 * callers share; without real time no QTimer exists.
 */
#include "window/OneShotTimer.h"

#include <utility>

#include <QTimer>

OneShotTimer::OneShotTimer(bool realTime, int milliseconds) {
  if (!realTime) return;
  timer_ = std::make_unique<QTimer>();
  timer_->setSingleShot(true);
  timer_->setInterval(milliseconds);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Elapse(); });
}

OneShotTimer::~OneShotTimer() = default;

void OneShotTimer::Start(std::function<void()> due) {
  due_ = std::move(due);
  if (timer_) timer_->start();
}

void OneShotTimer::Stop() {
  due_ = nullptr;
  if (timer_) timer_->stop();
}

void OneShotTimer::Elapse() {
  if (timer_) timer_->stop();
  // Taken first: the callback may start the timer again.
  std::function<void()> due = std::move(due_);
  // A moved-from std::function may still hold something, so it is emptied for Pending to be false
  // during the callback.
  due_ = nullptr;
  if (due) due();
}
