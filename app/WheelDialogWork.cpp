#include "app/WheelDialogWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Work that ends sooner never shows its window.
constexpr int ShowAfterMilliseconds = 400;

}  // namespace

void WorkAwayFromScreen(QWidget* parent, const QString& text, bool stoppable,
                        const std::function<void(const std::atomic<bool>& stop)>& work) {
  std::atomic<bool> stop{false};
  QProgressDialog progress(text, stoppable ? "Stop" : QString(), 0, 0, parent);
  progress.setObjectName("working");
  progress.setWindowTitle("Working");
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  progress.hide();
  if (!stoppable) progress.setCancelButton(nullptr);
  QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop = true; });

  std::unique_ptr<QThread> thread(QThread::create([&] { work(stop); }));
  QEventLoop loop;
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QTimer later;
  later.setSingleShot(true);
  QObject::connect(&later, &QTimer::timeout, &progress, &QProgressDialog::show);
  thread->start();
  later.start(ShowAfterMilliseconds);
  if (!thread->isFinished()) loop.exec();
  thread->wait();
  later.stop();
}
