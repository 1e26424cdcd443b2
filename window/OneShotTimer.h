#pragma once

#include <functional>
#include <memory>

class QTimer;

// Runs a callback once, a while after it was started. On screen the event
// loop runs it when the time is up; headless (render, tests) it runs only when
// Elapse is called, so nothing depends on how long a step takes.
class OneShotTimer {
 public:
  OneShotTimer(bool realTime, int milliseconds);
  ~OneShotTimer();
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  // Starts afresh; a callback still waiting is dropped.
  void Start(std::function<void()> due);
  void Stop();
  bool Pending() const { return static_cast<bool>(due_); }
  // Runs the waiting callback now, as if the time were up.
  void Elapse();

 private:
  std::function<void()> due_;
  std::unique_ptr<QTimer> timer_;
};
