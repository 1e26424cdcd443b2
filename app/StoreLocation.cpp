#include "app/StoreLocation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include "app/SingleInstanceLock.h"
#include "store/PathKind.h"
#include "store/ResultsReader.h"

std::string DefaultStorePath(const Game& game) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString name =
      game.id == LittleLotto().id ? QStringLiteral("history") : QString::fromStdString(game.id);
  return (data + QStringLiteral("/drawlens/") + name + QStringLiteral(".sqlite")).toStdString();
}

std::string StoreLockPath(const std::string& storePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path absolute = fs::absolute(storePath, ec);
  if (ec) absolute = storePath;
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  if (ec) canonical = absolute.lexically_normal();
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(32);
  const QString folder = QFileInfo(SingleInstanceLock::DefaultPath()).path();
  return (folder + "/drawlens-store-" + QString::fromLatin1(hash) + ".lock").toStdString();
}

bool IsCsvHistoryPath(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (path == StandardInputName) return true;
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".csv") == 0) return true;
  if (KindOf(path) != PathKind::RegularFile) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::array<char, 4096> start{};
  in.read(start.data(), start.size());
  const auto length = static_cast<std::size_t>(in.gcount());
  if (length == 0) return false;
  if (length >= 16 && std::memcmp(start.data(), "SQLite format 3", 16) == 0) return false;
  return std::find(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(length), '\0') ==
         start.begin() + static_cast<std::ptrdiff_t>(length);
}
