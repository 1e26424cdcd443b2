#include "app/StoreLocation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include <QStandardPaths>
#include <QString>

#include "app/SingleInstanceLock.h"

std::string DefaultStorePath() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return (data + QStringLiteral("/drawlens/history.sqlite")).toStdString();
}

std::string RunningLockPath() {
  return SingleInstanceLock::DefaultPath().toStdString();
}

bool IsCsvHistoryPath(const std::string& path) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".csv") == 0) return true;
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
