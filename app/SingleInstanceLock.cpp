#include "app/SingleInstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>

#include <string>

namespace {
// What the holder writes into its lock file, for the message of another that
// finds it held: its process id, its name and its host, a line each.
std::string HolderLines() {
  // The program's file name, as a process list shows it.
  QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
  if (name.isEmpty()) name = QCoreApplication::applicationName();
  if (name.isEmpty()) name = QStringLiteral("drawlens");
  return (QString::number(QCoreApplication::applicationPid()) + '\n' + name + '\n' +
          QSysInfo::machineHostName() + '\n')
      .toStdString();
}
}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& path) : lock_(path.toStdString()) {}

SingleInstanceLock::Result SingleInstanceLock::Acquire() {
  if (IsHeld()) return Result::Acquired;
  switch (lock_.TryLock(HolderLines())) {
    case KernelFileLock::Result::Acquired:
      return Result::Acquired;
    case KernelFileLock::Result::HeldByAnother:
      return Result::HeldByAnother;
    case KernelFileLock::Result::Unavailable:
      break;
  }
  return Result::Unavailable;
}

QString SingleInstanceLock::Holder() const {
  const QStringList lines = QString::fromStdString(lock_.Contents()).split('\n');
  bool isNumber = false;
  const qint64 pid = lines.front().toLongLong(&isNumber);
  // A holder that has not yet written its name (or a damaged file) names nobody.
  if (!isNumber || pid <= 0) return {};
  const QString application = lines.size() > 1 ? lines[1].trimmed() : QString();
  return QStringLiteral("%1, process %2")
      .arg(application.isEmpty() ? QStringLiteral("drawlens") : application)
      .arg(pid);
}

QString SingleInstanceLock::DefaultPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath("drawlens.lock");
}
