#include "app/RunningCopyChannel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include "app/SingleInstanceLock.h"

namespace {
// What the second copy says and what the running one answers; nothing else is read.
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";
constexpr std::size_t LongestRequest = 64;

std::optional<sockaddr_un> AddressOf(const QString& name) {
  const QByteArray path = QFile::encodeName(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
    return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

const sockaddr* Raw(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// The first line of `text` with its end, or nothing while it has none.
std::string FirstLine(const std::string& text) {
  const std::size_t end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

struct ClosedAtEnd {
  int fd;
  ~ClosedAtEnd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

RunningCopyChannel::RunningCopyChannel(QString name) : name_(std::move(name)) {}

RunningCopyChannel::~RunningCopyChannel() {
  listening_.reset();  // and the notifiers of the copies still asking
  for (const int client : clients_) ::close(client);
  if (server_ < 0) return;
  ::close(server_);
  if (const std::optional<sockaddr_un> address = AddressOf(name_)) ::unlink(address->sun_path);
}

bool RunningCopyChannel::Listen(std::function<void()> raise) {
  raise_ = std::move(raise);
  const std::optional<sockaddr_un> address = AddressOf(name_);
  if (!address || server_ >= 0) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // Whoever holds the lock owns the name; a socket left by a crashed copy goes.
  ::unlink(address->sun_path);
  // Open to the user alone from the moment it is there.
  const mode_t mask = ::umask(0077);
  const bool bound = ::bind(fd, Raw(*address), sizeof(sockaddr_un)) == 0;
  ::umask(mask);
  if (!bound || ::listen(fd, SOMAXCONN) != 0) {
    if (bound) ::unlink(address->sun_path);
    ::close(fd);
    return false;
  }
  server_ = fd;
  listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(),
                   [this] { Accept(); });
  return true;
}

void RunningCopyChannel::Accept() {
  for (;;) {
    const int client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client >= 0)
      Serve(client);
    else if (errno != EINTR)
      return;
  }
}

void RunningCopyChannel::Serve(int client) {
  clients_.insert(client);
  auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, listening_.get());
  auto read = std::make_shared<std::string>();
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, client, notifier, read] {
    char buffer[LongestRequest];
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) read->append(buffer, static_cast<std::size_t>(n));
    const std::string line = FirstLine(*read);
    if (n > 0 && line.empty() && read->size() <= LongestRequest) return;  // more to come
    if (line == Request) {
      if (raise_) raise_();
      (void)::send(client, Answer, sizeof Answer - 1, MSG_NOSIGNAL);
    }
    notifier->setEnabled(false);
    notifier->deleteLater();
    clients_.erase(client);
    ::close(client);
  });
}

bool RunningCopyChannel::AskToRaise(const QString& name, int timeoutMs) {
  const std::optional<sockaddr_un> address = AddressOf(name);
  if (!address) return false;
  const ClosedAtEnd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  if (socket.fd < 0) return false;
  // Each step (connecting, asking, each read of the answer) waits at most the timeout.
  // A zero timeout would wait for ever.
  const int ms = std::max(timeoutMs, 1);
  const timeval wait{ms / 1000, (ms % 1000) * 1000};
  if (::setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0 ||
      ::setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0)
    return false;
  if (::connect(socket.fd, Raw(*address), sizeof(sockaddr_un)) != 0) return false;
  if (::send(socket.fd, Request, sizeof Request - 1, MSG_NOSIGNAL) !=
      static_cast<ssize_t>(sizeof Request - 1))
    return false;
  std::string answer;
  while (FirstLine(answer).empty() && answer.size() < LongestRequest) {
    char buffer[LongestRequest];
    const ssize_t n = ::recv(socket.fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  return FirstLine(answer) == Answer;
}

QString RunningCopyChannel::DefaultName() {
  return QFileInfo(SingleInstanceLock::DefaultPath()).absoluteDir().filePath("drawlens.socket");
}
