#include "app/SingleInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// A lock file whose owner cannot be read is taken over only when it is this
// old, so a copy that is just writing its lock is not mistaken for a crash.
constexpr qint64 UnreadableLockAgeMs = 5000;
}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& path) : lock_(path) {
  // A running copy keeps its lock for hours; only a dead owner makes it stale.
  lock_.setStaleLockTime(0);
}

SingleInstanceLock::Result SingleInstanceLock::Acquire() {
  if (lock_.tryLock(0)) return Result::Acquired;
  if (lock_.error() != QLockFile::LockFailedError) return Result::Unavailable;
  // QLockFile already takes over a lock whose process is gone; what is left is
  // a live owner, or a lock file too damaged to name one.
  qint64 pid = 0;
  QString host, application;
  if (lock_.getLockInfo(&pid, &host, &application)) return Result::HeldByAnother;
  const QString path = QFileInfo(lock_.fileName()).absoluteFilePath();
  const QDateTime written = QFileInfo(path).lastModified();
  if (written.isValid() && written.msecsTo(QDateTime::currentDateTime()) < UnreadableLockAgeMs)
    return Result::HeldByAnother;
  lock_.removeStaleLockFile();
  if (lock_.tryLock(0)) return Result::Acquired;
  return lock_.error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::Unavailable;
}

QString SingleInstanceLock::Holder() const {
  qint64 pid = 0;
  QString host, application;
  if (!lock_.getLockInfo(&pid, &host, &application)) return {};
  return QStringLiteral("%1, process %2")
      .arg(application.isEmpty() ? "drawlens" : application)
      .arg(pid);
}

QString SingleInstanceLock::DefaultPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath("drawlens.lock");
}
