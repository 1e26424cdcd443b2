#include "app/RunningCopyChannel.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "app/SingleInstanceLock.h"

namespace {
// What the second copy says and what the running one answers; nothing else is read.
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";
constexpr qint64 LongestRequest = 64;
}  // namespace

RunningCopyChannel::RunningCopyChannel(QString name) : name_(std::move(name)) {}

RunningCopyChannel::~RunningCopyChannel() = default;

bool RunningCopyChannel::Listen(std::function<void()> raise) {
  raise_ = std::move(raise);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Whoever holds the lock owns the name; a socket left by a crashed copy goes.
  QLocalServer::removeServer(name_);
  if (!server_->listen(name_)) {
    server_.reset();
    return false;
  }
  QLocalServer* server = server_.get();
  QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > LongestRequest) socket->abort();
          return;
        }
        const QByteArray line = socket->readLine(LongestRequest);
        if (line == Request) {
          if (raise_) raise_();
          socket->write(Answer);
          socket->flush();
        }
        socket->disconnectFromServer();
      });
    }
  });
  return true;
}

bool RunningCopyChannel::AskToRaise(const QString& name, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(Request);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readLine(LongestRequest) == Answer;
}

QString RunningCopyChannel::DefaultName() {
  return QFileInfo(SingleInstanceLock::DefaultPath()).absoluteDir().filePath("drawlens.socket");
}
