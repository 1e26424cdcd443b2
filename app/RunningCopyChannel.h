#pragma once

#include <functional>
#include <memory>
#include <set>

#include <QString>

class QSocketNotifier;

// The way a second copy of the program asks the running one to come to the
// front: a local (Unix domain) socket beside the single-instance lock, in the
// user's runtime directory and open to the user alone. Only the copy that
// holds the lock listens. Plain sockets watched by the event loop: one line
// asked and one answered need no network library loaded at every start.
class RunningCopyChannel {
 public:
  explicit RunningCopyChannel(QString name = DefaultName());
  ~RunningCopyChannel();
  RunningCopyChannel(const RunningCopyChannel&) = delete;
  RunningCopyChannel& operator=(const RunningCopyChannel&) = delete;

  // In the running copy: `raise` runs, from the event loop, whenever a second
  // copy asks. False when the socket cannot be made.
  bool Listen(std::function<void()> raise);

  // In a second copy: asks the running one to come to the front and waits for
  // its answer; false when no copy answered in time.
  static bool AskToRaise(const QString& name = DefaultName(), int timeoutMs = 3000);

  // drawlens.socket beside the lock file.
  static QString DefaultName();

 private:
  void Accept();
  void Serve(int client);

  QString name_;
  int server_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;
  std::set<int> clients_;
  std::function<void()> raise_;
};
